// Writes the WebAssembly program into a script that the page loads with a <script> element, the
// one way to bring bytes into a page opened straight from disk, where it may not fetch files.
//
//   node embedProgram.mjs PROGRAM.wasm SCRIPT.js
import { readFileSync, writeFileSync } from "node:fs";

const [program, script] = process.argv.slice(2);
const text = readFileSync(program).toString("base64");
writeFileSync(script, `// vorla's WebAssembly program, in base64.\n` +
  `(globalThis.vorla = globalThis.vorla || {}).programText =\n  "${text}";\n`);
