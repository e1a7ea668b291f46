// How long a pasted answer file takes in the web page, and how much the page holds meanwhile: a
// unit of so many letters and the other answers after it, put on the clipboard and pasted with
// Ctrl+V into the page opened from disk in headless Chromium or Firefox. Timed in the page, from
// the Ctrl+V key event until the closing prompt is on the screen; meanwhile the page notes the
// longest task (Chromium's long-task observer) and the longest it kept a timer of 10 ms waiting
// beyond its time (either browser); the benchmark notes the most that the browser's processes
// held (their RSS, summed) beyond what they held before the paste and, in Chromium, the page's
// JavaScript heap at the most (asked every 20 ms). Then the same unit with a chart that does not
// end, and Ctrl+C pressed right after the paste: the time until the page says vorla was stopped,
// from Ctrl+V. Each figure is the median of the runs.
//
//   node bench/pagePaste.mjs PAGE_FOLDER [--browser chromium|firefox] [--sizes N,N,...]
//                            [--runs N]
//
// PAGE_FOLDER is the page/ of a web build; puppeteer-core is taken from that build's
// web/node_modules, the browser as the page's tests take it (tests/web/pageDriver.mjs).
import { join, resolve } from "node:path";

const [pageFolder, ...options] = process.argv.slice(2);
if (!pageFolder) {
  console.error("usage: node bench/pagePaste.mjs PAGE_FOLDER [--browser chromium|firefox] " +
                "[--sizes N,N,...] [--runs N]");
  process.exit(2);
}
const option = (name, fallback) => {
  const at = options.indexOf(name);
  return at >= 0 ? options[at + 1] : fallback;
};
const sizes = option("--sizes", "10000,100000,1000000,10000000").split(",").map(Number);
const runs = Number(option("--runs", 3));
process.env.VORLA_BROWSER = option("--browser", "chromium");
process.env.VORLA_PAGE = resolve(pageFolder);
process.env.VORLA_NODE_MODULES = join(resolve(pageFolder), "..", "web", "node_modules");
const {
  browserProcessesRss, closeBrowser, inFirefox, openPage, press, startBrowser, waitForTitle,
} = await import(
  "../tests/web/pageDriver.mjs");

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const closingPrompt = "Press any key followed by [Enter] to exit";

// The page's own notes: the key event of Ctrl+V, the closing prompt on the screen, the longest
// task, and the longest a 10 ms timer waited beyond its time.
function watchInPage(page) {
  return page.evaluate((prompt) => {
    const marks = (window.pasteMarks = { longestTask: NaN, longestLag: 0 });
    document.addEventListener("keydown", (event) => {
      if (event.key === "v" && event.ctrlKey) marks.paste ??= performance.now();
    }, true);
    const { terminal } = vorla.page.current;
    terminal.onWriteParsed(() => {
      const buffer = terminal.buffer.active;
      const line = buffer.getLine(buffer.baseY + buffer.cursorY).translateToString(true);
      if (line.startsWith(prompt)) marks.shown ??= performance.now();
    });
    if (PerformanceObserver.supportedEntryTypes?.includes("longtask")) {
      marks.longestTask = 0;
      new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) {
          marks.longestTask = Math.max(marks.longestTask, entry.duration);
        }
      }).observe({ type: "longtask" });
    }
    let last = performance.now();
    const tick = () => {
      const now = performance.now();
      marks.longestLag = Math.max(marks.longestLag, now - last - 10);
      last = now;
      if (marks.shown === undefined || now - marks.shown < 200) setTimeout(tick, 10);
    };
    setTimeout(tick, 10);
  }, closingPrompt);
}

// Pastes the answers and waits until done() says so, noting the processes' RSS meanwhile, the
// most beyond what they held before, and the page's JavaScript heap, the most (Chromium); and the
// seconds from Ctrl+V (as the benchmark sees it).
async function pasted(page, answers, afterPaste, done) {
  await page.evaluate((text) => navigator.clipboard.writeText(text), answers);
  const heap = async () => (inFirefox ? NaN : (await page.metrics()).JSHeapUsedSize);
  const before = browserProcessesRss(page.browser());
  let most = before;
  let mostHeap = await heap();
  const start = Date.now();
  await press(page, "Control+KeyV");
  await afterPaste();
  while (!(await done())) {
    most = Math.max(most, browserProcessesRss(page.browser()));
    mostHeap = Math.max(mostHeap, await heap());
    await new Promise((later) => setTimeout(later, 20));
  }
  return { seconds: (Date.now() - start) / 1000, rss: most - before, heap: mostHeap };
}

const browser = await startBrowser();
const mib = (bytes) => (Number.isNaN(bytes) ? "-" : (bytes / 2 ** 20).toFixed(0));
console.log(`pasted answer files in ${process.env.VORLA_BROWSER}, median of ${runs} runs`);
console.log("  unit's letters   to the closing prompt   longest task / lag   " +
            "JS heap   RSS growth   Ctrl+C to stopped");
for (const size of sizes) {
  const whole = [];
  const stops = [];
  for (let run = 0; run < runs; ++run) {
    const { page, context } = await openPage(browser);
    await waitForTitle(page, "vorla");
    await watchInPage(page);
    const unit = "a".repeat(size);
    const { rss, heap } = await pasted(page, `${unit}\n1\n3\nok\n`, async () => {},
                                 async () => (await page.title()) === "(Inactive vorla)");
    await page.waitForFunction(() => performance.now() - window.pasteMarks.shown > 200);
    const marks = await page.evaluate(() => window.pasteMarks);
    whole.push({ seconds: (marks.shown - marks.paste) / 1000, task: marks.longestTask,
                 lag: marks.longestLag, heap, rss });
    await page.click("#run-again");
    await waitForTitle(page, "vorla");
    stops.push(await pasted(page, `${unit}\n1\n1e15\n`, () => press(page, "Control+KeyC"),
                            async () => /stopped/.test(await page.$eval("#status",
                                                                         (s) => s.innerText))));
    await context.close();
  }
  const pick = (list, name) => median(list.map((result) => result[name]));
  const task = Number.isNaN(pick(whole, "task")) ? "-" : pick(whole, "task").toFixed(0);
  console.log(`  ${String(size).padStart(14)}   ${pick(whole, "seconds").toFixed(2).padStart(19)} s` +
              `   ${`${task} / ${pick(whole, "lag").toFixed(0)}`.padStart(15)} ms` +
              `   ${mib(pick(whole, "heap")).padStart(3)} MiB   ${mib(pick(whole, "rss")).padStart(6)} MiB` +
              `   ${pick(stops, "seconds").toFixed(2).padStart(15)} s`);
}
await closeBrowser(browser);
