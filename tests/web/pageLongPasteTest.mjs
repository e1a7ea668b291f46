// A paste of ten million letters, in Chromium or Firefox (VORLA_BROWSER): a unit that long and the
// other answers after it, pasted at once. vorla reads it all (and keeps the unit's first 19
// bytes), the terminal ends as a terminal that took in the whole echo would, with the rows of the
// unit's echo that it keeps, each the continuation of the last, and Save chart gives the native
// program's chart; meanwhile the browser holds no more than a generous multiple of the paste.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import {
  browserProcessesRss, closeBrowser, firstDifference, inactive, openPage, paste, runNative,
  running, savedChart, startBrowser, waitForTitle,
} from "./pageDriver.mjs";

const letters = 10000000;
const answers = "a".repeat(letters) + "\n1\n3\nok\n";
// What the browser's processes may grow by while the paste is taken: far above the tens of
// megabytes it takes, far below the gigabyte and more that the page once held.
const mostGrowth = 400 * 2 ** 20;

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await closeBrowser(browser);
});

// The rows that a terminal of so many columns keeps of text, the last kept of them, as
// { text, wrapped } (a row that goes on from the one before it): each line wrapped at the last
// column, its characters all one column wide.
function rowsOf(text, columns, kept) {
  const rows = [];
  for (const line of text.split("\n")) {
    rows.push({ text: line.slice(0, columns), wrapped: false });
    for (let at = columns; at < line.length; at += columns) {
      rows.push({ text: line.slice(at, at + columns), wrapped: true });
    }
  }
  return rows.slice(-kept);
}

test("a paste of ten million letters gives the dialogue and the chart of the native program",
     async () => {
  const { page, context, errors } = await openPage(browser);
  await waitForTitle(page, running);
  const held = browserProcessesRss(browser);
  let most = held;
  await paste(page, answers);
  for (;;) {
    most = Math.max(most, browserProcessesRss(browser));
    if ((await page.title()) === inactive) break;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  const native = await runNative(Buffer.from(answers));
  const saved = await savedChart(page);
  assert.ok(saved.equals(native.output), `the saved chart differs ${firstDifference(saved,
                                                                                     native.output)}`);
  // The whole echo came first, the program's output after it, the closing prompt last.
  const question = "What kind of unit would you like to convert?\n";
  const output = native.output.toString();
  const shown = output.slice(0, output.indexOf(question) + question.length) + answers +
    output.slice(output.indexOf(question) + question.length);
  const terminal = await page.evaluate(() => {
    const { terminal } = vorla.page.current;
    const buffer = terminal.buffer.active;
    const rows = [];
    for (let index = 0; index < buffer.length; ++index) {
      const line = buffer.getLine(index);
      rows.push({ text: line.translateToString(true), wrapped: line.isWrapped });
    }
    return { rows, columns: terminal.cols, kept: terminal.rows + terminal.options.scrollback };
  });
  const expected = rowsOf(shown, terminal.columns, terminal.kept);
  assert.equal(terminal.rows.length, expected.length);
  terminal.rows.forEach((row, index) => assert.deepEqual(row, expected[index], `row ${index}`));
  assert.match(await page.$eval("#status", (status) => status.innerText),
               /it wrote the chart \(exit status 0\)/);
  assert.ok(most - held <= mostGrowth,
            `the browser grew by ${((most - held) / 2 ** 20).toFixed(0)} MiB`);
  assert.deepEqual(errors, []);
  await context.close();
});
