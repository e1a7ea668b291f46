// How long a chart of a million lines takes in the web page, against the native program: the
// page opened from disk in headless Chromium, the high end typed with the closing word after
// it, timed from that Enter until the terminal has shown the whole chart and the title reads
// "(Inactive vorla)"; meanwhile the page is asked every 20 ms to answer (an empty task), and
// the longest and the median wait for its answer say how well it kept answering. The native
// program writes the same chart into /dev/null, and the page's program does alone, in Node's
// WebAssembly (V8, as in Chromium), its output thrown away. Each figure is the median of the
// runs.
//
//   node bench/pageChart.mjs PAGE_FOLDER NATIVE_VORLA [--lines N] [--runs N]
//
// PAGE_FOLDER is the page/ of a web build; playwright-core is taken from that build's
// web/node_modules, and the browser from VORLA_CHROMIUM or chromium on PATH.
import { spawn, spawnSync } from "node:child_process";
import { openSync } from "node:fs";
import { createRequire } from "node:module";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";

const [pageFolder, native, ...options] = process.argv.slice(2);
if (!pageFolder || !native) {
  console.error("usage: node bench/pageChart.mjs PAGE_FOLDER NATIVE_VORLA [--lines N] [--runs N]");
  process.exit(2);
}
const option = (name, fallback) => {
  const at = options.indexOf(name);
  return at >= 0 ? Number(options[at + 1]) : fallback;
};
const lines = option("--lines", 1000000);
const runs = option("--runs", 5);

const require = createRequire(join(resolve(pageFolder), "..", "web", "node_modules", "/"));
const { chromium } = require("playwright-core");
const browserPath = process.env.VORLA_CHROMIUM ||
  spawnSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).stdout.trim();

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const answers = `feet\n1\n${lines}\nok\n`;

function nativeSeconds() {
  return new Promise((done) => {
    const start = process.hrtime.bigint();
    const child = spawn(native, [], { stdio: ["pipe", openSync("/dev/null", "w"), "inherit"] });
    child.on("close", () => done(Number(process.hrtime.bigint() - start) / 1e9));
    child.stdin.end(answers);
  });
}

require(join(resolve(pageFolder), "programRun.js"));
require(join(resolve(pageFolder), "vorlaProgram.js"));
const program = await WebAssembly.compile(Buffer.from(globalThis.vorla.programText, "base64"));

async function programAloneSeconds() {
  let typed = false;
  const console = {
    read: () => (typed ? new Uint8Array(0) : ((typed = true), Buffer.from(answers))),
    write: () => undefined,
  };
  const start = process.hrtime.bigint();
  await new globalThis.vorla.ProgramRun(program, console).run();
  return Number(process.hrtime.bigint() - start) / 1e9;
}

async function pageRun(browser) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(pathToFileURL(join(resolve(pageFolder), "index.html")).href);
  await page.waitForFunction(() => document.title === "vorla" &&
    document.querySelector(".xterm-helper-textarea") !== null);
  await page.keyboard.type("feet\n1\n");
  await page.keyboard.type(`${lines}`);
  const start = Date.now();
  await page.keyboard.type("\nok\n");
  const waits = [];
  while ((await page.title()) !== "(Inactive vorla)") {
    const asked = Date.now();
    await page.evaluate(() => new Promise((answer) => setTimeout(answer, 0)));
    waits.push(Date.now() - asked);
    await new Promise((later) => setTimeout(later, 20));
  }
  const seconds = (Date.now() - start) / 1000;
  const heap = await page.evaluate(() => performance.memory.usedJSHeapSize);
  await context.close();
  return { seconds, longestWait: Math.max(0, ...waits), medianWait: median(waits), heap };
}

const browser = await chromium.launch({
  executablePath: browserPath || "chromium",
  chromiumSandbox: process.getuid?.() !== 0,
  args: ["--disable-gpu", "--no-first-run", "--disable-background-networking",
         "--disable-component-update", "--disable-sync", "--enable-precise-memory-info"],
});
const pages = [];
const natives = [];
const alone = [];
for (let run = 0; run < runs; ++run) {
  pages.push(await pageRun(browser));
  natives.push(await nativeSeconds());
  alone.push(await programAloneSeconds());
}
await browser.close();

const pick = (name) => median(pages.map((run) => run[name]));
const pageSeconds = pick("seconds");
const nativeMedian = median(natives);
console.log(`chart of ${lines} lines, median of ${runs} runs`);
console.log(`  page, until the terminal has shown it all   ${pageSeconds.toFixed(2)} s`);
console.log(`  native vorla into /dev/null                 ${nativeMedian.toFixed(3)} s`);
const ratio = pageSeconds / nativeMedian;
console.log(`  page / native                               ${ratio.toFixed(0)}`);
console.log(`  the page's program alone, in Node           ${median(alone).toFixed(3)} s`);
console.log(`  page's answer to a task, longest / median    ${pick("longestWait")} / ` +
            `${pick("medianWait")} ms`);
const heapMiB = pick("heap") / 2 ** 20;
console.log(`  page's JavaScript heap after the chart       ${heapMiB.toFixed(1)} MiB`);
