// How long a pasted answer file takes in the web page: a unit of so many letters and the other
// answers after it, put on the clipboard and pasted with Ctrl+V into the page opened from disk in
// headless Chromium or Firefox, timed from Ctrl+V until the chart is shown and the title reads
// "(Inactive vorla)"; meanwhile the page is asked every 20 ms to answer (an empty task), and the
// longest wait for its answer is said. Then the same unit with a chart that does not end, and
// Ctrl+C pressed right after the paste: the time until the page says vorla was stopped. Each
// figure is the median of the runs.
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
const sizes = option("--sizes", "10000,20000,40000,100000,1000000").split(",").map(Number);
const runs = Number(option("--runs", 3));
process.env.VORLA_BROWSER = option("--browser", "chromium");
process.env.VORLA_PAGE = resolve(pageFolder);
process.env.VORLA_NODE_MODULES = join(resolve(pageFolder), "..", "web", "node_modules");
const { closeBrowser, openPage, paste, press, startBrowser, waitForTitle } = await import(
  "../tests/web/pageDriver.mjs");

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Pastes the answers; the seconds until the title reads done, and the longest wait for an answer.
async function pasted(page, answers, afterPaste, done) {
  await page.evaluate((text) => navigator.clipboard.writeText(text), answers);
  const start = Date.now();
  await press(page, "Control+KeyV");
  await afterPaste();
  let longest = 0;
  while (!(await done())) {
    const asked = Date.now();
    await page.evaluate(() => new Promise((answer) => setTimeout(answer, 0)));
    longest = Math.max(longest, Date.now() - asked);
    await new Promise((later) => setTimeout(later, 20));
  }
  return { seconds: (Date.now() - start) / 1000, longest };
}

const browser = await startBrowser();
console.log(`pasted answer files in ${process.env.VORLA_BROWSER}, median of ${runs} runs`);
console.log("  unit's letters   until the chart is shown   longest answer   Ctrl+C to stopped");
for (const size of sizes) {
  const whole = [];
  const stops = [];
  for (let run = 0; run < runs; ++run) {
    const { page, context } = await openPage(browser);
    await waitForTitle(page, "vorla");
    const unit = "a".repeat(size);
    whole.push(await pasted(page, `${unit}\n1\n3\nok\n`, async () => {},
                            async () => (await page.title()) === "(Inactive vorla)"));
    await page.click("#run-again");
    await waitForTitle(page, "vorla");
    stops.push(await pasted(page, `${unit}\n1\n1e15\n`, () => press(page, "Control+KeyC"),
                            async () => /stopped/.test(await page.$eval("#status",
                                                                         (s) => s.innerText))));
    await context.close();
  }
  const pick = (list, name) => median(list.map((result) => result[name]));
  console.log(`  ${String(size).padStart(14)}   ${pick(whole, "seconds").toFixed(2).padStart(22)} s` +
              `   ${String(pick(whole, "longest")).padStart(11)} ms` +
              `   ${pick(stops, "seconds").toFixed(2).padStart(15)} s`);
}
await closeBrowser(browser);
