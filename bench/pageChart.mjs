// How long a long chart takes in the web page, against the native program and against xterm.js
// taking in the same bytes: the page opened from disk in headless Chromium or Firefox, the high
// end typed, timed in the page from that Enter's key event until the terminal has taken in the
// whole chart and the closing question after it; meanwhile the page is asked every 20 ms to
// answer (an empty task), and the longest and the median wait for its answer say how well it
// kept answering. The closing word then ends the dialogue. Then, in the same page, the page's program writes the same chart
// straight into an xterm.js terminal of the same size, every byte of it, waiting only while
// xterm.js has more than a megabyte to take in; and the program writes it alone, its output
// thrown away. The native program writes the chart into /dev/null. Each figure is the median of
// the runs.
//
//   node bench/pageChart.mjs PAGE_FOLDER NATIVE_VORLA [--browser chromium|firefox] [--lines N]
//                            [--runs N]
//
// PAGE_FOLDER is the page/ of a web build; puppeteer-core is taken from that build's
// web/node_modules, the browser as the page's tests take it (tests/web/pageDriver.mjs).
import { spawn } from "node:child_process";
import { openSync } from "node:fs";
import { join, resolve } from "node:path";

const [pageFolder, native, ...options] = process.argv.slice(2);
if (!pageFolder || !native) {
  console.error("usage: node bench/pageChart.mjs PAGE_FOLDER NATIVE_VORLA " +
                "[--browser chromium|firefox] [--lines N] [--runs N]");
  process.exit(2);
}
const option = (name, fallback) => {
  const at = options.indexOf(name);
  return at >= 0 ? options[at + 1] : fallback;
};
const lines = Number(option("--lines", 1000000));
const runs = Number(option("--runs", 5));
process.env.VORLA_BROWSER = option("--browser", "chromium");
process.env.VORLA_PAGE = resolve(pageFolder);
process.env.VORLA_NODE_MODULES = join(resolve(pageFolder), "..", "web", "node_modules");
const { closeBrowser, openPage, startBrowser, typeText } = await import(
  "../tests/web/pageDriver.mjs");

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

// In the page: the program run on the answers with a console of its own, which hands the output
// to write(text) and waits for what that returns; the seconds it took.
function programInPage(page, answersText, intoTerminal) {
  return page.evaluate(async (typed, terminalToo) => {
    let terminal = null;
    let pending = 0;
    let drained = null;
    if (terminalToo) {
      const place = document.getElementById("terminal");
      vorla.page.current.feed.dispose();
      vorla.page.current.terminal.dispose();
      terminal = new Terminal({ scrollback: 10000, convertEol: true,
                                fontSize: vorla.page.current.terminal.options.fontSize,
                                fontFamily: vorla.page.current.terminal.options.fontFamily });
      const fit = new FitAddon.FitAddon();
      terminal.loadAddon(fit);
      terminal.open(place);
      fit.fit();
    }
    const decoder = new TextDecoder();
    let given = false;
    const console = {
      read: () => (given ? new Uint8Array(0) : ((given = true), new TextEncoder().encode(typed))),
      write: (descriptor, bytes) => {
        if (terminal === null) return undefined;
        const text = decoder.decode(bytes, { stream: true });
        pending += text.length;
        terminal.write(text, () => {
          pending -= text.length;
          if (drained !== null && pending <= 1 << 18) {
            drained();
            drained = null;
          }
        });
        if (pending <= 1 << 20) return undefined;
        return new Promise((resolve) => (drained = resolve));
      },
    };
    const module = await vorla.page.module;
    const start = performance.now();
    await new vorla.ProgramRun(module, console).run();
    if (terminal !== null) await new Promise((resolve) => terminal.write("", resolve));
    return (performance.now() - start) / 1000;
  }, answersText, intoTerminal);
}

async function pageRun(browser) {
  const { page, context } = await openPage(browser);
  await page.waitForFunction(() => document.title === "vorla" &&
    document.querySelector(".xterm-helper-textarea") !== null);
  await typeText(page, `feet\n1\n${lines}`);
  // Timed in the page, until the terminal has taken in the closing question after the chart:
  // the driver may take longer to pass keys on than the page takes for the chart (Firefox's,
  // while the page is busy, up to half a second for four keys), so the closing word is typed
  // only after that.
  await page.evaluate(() => {
    const marks = (window.chartMarks = {});
    document.addEventListener("keydown", (event) => {
      if (event.key === "Enter") marks.enter ??= performance.now();
    }, true);
    const { terminal } = vorla.page.current;
    terminal.onWriteParsed(() => {
      const buffer = terminal.buffer.active;
      const line = buffer.getLine(buffer.baseY + buffer.cursorY).translateToString(true);
      if (line === "Press any key followed by [Enter] to exit") marks.shown ??= performance.now();
    });
  });
  await typeText(page, "\n");
  const waits = [];
  while (!(await page.evaluate(() => window.chartMarks.shown !== undefined))) {
    const asked = Date.now();
    await page.evaluate(() => new Promise((answer) => setTimeout(answer, 0)));
    waits.push(Date.now() - asked);
    await new Promise((later) => setTimeout(later, 20));
  }
  const marks = await page.evaluate(() => window.chartMarks);
  const seconds = (marks.shown - marks.enter) / 1000;
  await typeText(page, "ok\n");
  await page.waitForFunction(() => document.title === "(Inactive vorla)");
  const heap = await page.evaluate(() => performance.memory?.usedJSHeapSize ?? NaN);
  const alone = await programInPage(page, answers, false);
  const xterm = await programInPage(page, answers, true);
  await context.close();
  return { seconds, longestWait: Math.max(0, ...waits), medianWait: median(waits), heap,
           alone, xterm };
}

const browser = await startBrowser();
const pages = [];
const natives = [];
for (let run = 0; run < runs; ++run) {
  pages.push(await pageRun(browser));
  natives.push(await nativeSeconds());
}
await closeBrowser(browser);

const pick = (name) => median(pages.map((run) => run[name]));
const pageSeconds = pick("seconds");
const nativeMedian = median(natives);
console.log(`chart of ${lines} lines in ${process.env.VORLA_BROWSER}, median of ${runs} runs`);
console.log(`  page, until the terminal has shown it all     ${pageSeconds.toFixed(2)} s`);
console.log(`  native vorla into /dev/null                   ${nativeMedian.toFixed(3)} s`);
console.log(`  page / native                                 ${(pageSeconds / nativeMedian).toFixed(1)}`);
console.log(`  xterm.js taking in every byte, in the page    ${pick("xterm").toFixed(2)} s`);
console.log(`  page / xterm.js                               ${(pageSeconds / pick("xterm")).toFixed(2)}`);
console.log(`  the page's program alone, in the page         ${pick("alone").toFixed(3)} s`);
console.log(`  page's answer to a task, longest / median      ${pick("longestWait")} / ` +
            `${pick("medianWait")} ms`);
if (!Number.isNaN(pick("heap"))) {
  console.log(`  page's JavaScript heap after the chart         ${(pick("heap") / 2 ** 20).toFixed(1)} MiB`);
}
