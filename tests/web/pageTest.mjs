// The page as a person uses it, in Chromium or Firefox (VORLA_BROWSER): typing, pasting and
// editing answers, the title, the buttons, the words of the page, the keyboard alone, copying,
// stopping and starting again, a screen reader's view, scrolling back with keys and a finger,
// charts of millions of lines, the page served over HTTP, a phone's screen and a desktop's, dark
// and light.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { readFileSync } from "node:fs";
import { after, before, describe, test } from "node:test";

import {
  closeBrowser, firstDifference, inactive, inFirefox, openPage, pageFolder, paste, press,
  runNative, running, savedChart, screenLines, startBrowser, terminalLines, typeText,
  waitForTitle,
} from "./pageDriver.mjs";

// The worked example (tests/support/workedExample.json): its first questions and its closing
// prompt, its answers before the closing word and the closing word, and its lines as the
// terminal shows them, each answer echoed.
const { steps } = JSON.parse(
  readFileSync(new URL("../support/workedExample.json", import.meta.url), "utf8"));
const questions = steps[0].shown;
const closingPrompt = steps.at(-1).shown.split("\n").at(-1);
const exampleAnswers = steps.slice(0, -1).map((step) => step.typed).join("");
const exampleClosingWord = steps.at(-1).typed;
const workedExample = steps.map((step) => step.shown + step.typed).join("").split("\n")
  .slice(0, -1);
// The lines the terminal keeps above its screen (web/page.js).
const scrollback = 10000;

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await closeBrowser(browser);
});

function assertSameBytes(saved, expected) {
  assert.ok(saved.equals(expected), `the saved chart differs ${firstDifference(saved, expected)}`);
}

// Steps of typing: a text typed, a key pressed, a text pasted, or Enter as some on-screen
// keyboards give it, a line break put into the terminal's input element.
const key = (name) => ({ key: name });
const pasted = (text) => ({ paste: text });
const lineBreak = { lineBreak: true };

async function perform(page, steps) {
  for (const step of steps) {
    if (typeof step === "string") {
      await typeText(page, step);
    } else if (step.key) {
      await press(page, step.key);
    } else if (step.lineBreak) {
      await page.$eval(".xterm-helper-textarea", (input) => input.dispatchEvent(
        new InputEvent("input", { inputType: "insertLineBreak", bubbles: true })));
    } else {
      await paste(page, step.paste);
    }
  }
}

// A page that the tests of a group share: opened before them, free of errors after them.
function sharedPage(options) {
  const shared = {};
  before(async () => Object.assign(shared, await openPage(browser, options)));
  after(async () => {
    assert.deepEqual(shared.errors, []);
    await shared.context.close();
  });
  return shared;
}

async function runAgain(page) {
  await page.click("#run-again");
  await waitForTitle(page, running);
}

const statusText = (page) => page.$eval("#status", (status) => status.innerText);
const focused = (page) => page.evaluate(() => document.activeElement.id ||
                                              document.activeElement.className);

describe("typing answers", () => {
  // What is typed, what the program is then handed (the saved chart must be the native
  // program's output for it), and lines that the screen then shows.
  const backspaces = (count) => Array.from({ length: count }, () => key("Backspace"));
  const cases = [
    { name: "Backspace rubs out the last character",
      steps: ["feex", key("Backspace"), "t\n1\n2\nok\n"], handedOver: "feet\n1\n2\nok\n",
      shown: ["feet"] },
    { name: "Backspace rubs out a character of two bytes whole",
      steps: ["Fuß", key("Backspace"), "ss\n1\n2\nok\n"], handedOver: "Fuss\n1\n2\nok\n",
      shown: ["Fuss"] },
    { name: "Backspace rubs out a character of two columns whole",
      steps: ["尺尺", key("Backspace"), "\n1\n2\nok\n"], handedOver: "尺\n1\n2\nok\n",
      shown: ["尺"] },
    { name: "Backspace on an empty line leaves the prompt alone",
      steps: [...backspaces(3), "feet\n1\n2\nok\n"], handedOver: "feet\n1\n2\nok\n",
      shown: ["What kind of unit would you like to convert?", "feet"] },
    { name: "Backspace goes back over a line that wrapped",
      steps: ["x".repeat(150), ...backspaces(150), "feet\n1\n2\nok\n"],
      handedOver: "feet\n1\n2\nok\n",
      shown: ["What kind of unit would you like to convert?", "feet"] },
    // A paste is echoed in runs of a row each: Backspace rubs out its last characters, wide
    // ones and tabs among them, and the rest of the paste stays as it was.
    { name: "Backspace after a paste rubs out its last characters",
      steps: [pasted("y".repeat(130) + "尺\tz"), ...backspaces(3), key("Control+KeyW"), "feet\n1\n2\nok\n"],
      handedOver: "feet\n1\n2\nok\n",
      shown: ["What kind of unit would you like to convert?", "feet"] },
    { name: "Ctrl+U rubs out the line",
      steps: ["feet\n999", key("Control+KeyU"), "1\n2\nok\n"], handedOver: "feet\n1\n2\nok\n",
      shown: ["1"] },
    { name: "Ctrl+W rubs out the last word",
      steps: ["feet yard", key("Control+KeyW"), "\n1\n2\nok\n"], handedOver: "feet \n1\n2\nok\n" },
    { name: "keys that send escape sequences are not taken",
      steps: ["fe", key("ArrowLeft"), key("ArrowUp"), key("Home"), key("F1"), key("Escape"),
              key("Alt+KeyX"), key("Delete"), "et\n1\n2\nok\n"],
      handedOver: "feet\n1\n2\nok\n", shown: ["feet"] },
    { name: "other control characters are taken, and show as ^X",
      steps: ["ab", key("Control+KeyB"), "c\n1\n2\nok\n"], handedOver: "ab\x02c\n1\n2\nok\n",
      shown: ["ab^Bc", "1ab^Bc = 5555.55Vorla-ab^Bc!"] },
    { name: "Ctrl+I types a tab, which separates answers",
      steps: ["feet", key("Control+KeyI"), "1", key("Control+KeyI"), "2\nok\n"],
      handedOver: "feet\t1\t2\nok\n" },
    { name: "pasted answers arrive as typed, each line handed over",
      steps: [pasted("feet\n1\n2\nok\n")], handedOver: "feet\n1\n2\nok\n" },
    { name: "an on-screen keyboard's Enter hands over the line",
      steps: ["feet", lineBreak, "1", lineBreak, "2\nok\n"], handedOver: "feet\n1\n2\nok\n" },
    { name: "Ctrl+D hands over a line without a line break, and then ends the input",
      steps: ["feet\n1\n2", key("Control+KeyD"), key("Control+KeyD")],
      handedOver: "feet\n1\n2" },
    { name: "Ctrl+D on an empty line ends the input",
      steps: ["feet\n1\n", key("Control+KeyD")], handedOver: "feet\n1\n" },
    // The chart shows while the closing word is typed and corrected: the correction is shown
    // again below the output, as a terminal shows it.
    { name: "typing ahead while the chart is shown",
      steps: ["feet\n1\n30000\nokx", key("Backspace"), "\n"], handedOver: "feet\n1\n30000\nok\n" },
  ];

  const opened = sharedPage();

  for (const { name, steps, handedOver, shown = [] } of cases) {
    test(name, async () => {
      const { page } = opened;
      await runAgain(page);
      await perform(page, steps);
      await waitForTitle(page, inactive);
      const native = await runNative(Buffer.from(handedOver));
      assertSameBytes(await savedChart(page), native.output);
      const lines = await screenLines(page);
      for (const line of shown) {
        assert.ok(lines.includes(line), `${JSON.stringify(line)} in ${lines}`);
      }
    });
  }
});

describe("a pasted answer file", () => {
  const opened = sharedPage();
  // A unit of a million letters, and the other answers after it.
  const answerFile = "a".repeat(1000000) + "\n1\n3\nok\n";

  test("of a megabyte is taken whole, and its chart is the native program's", async () => {
    const { page } = opened;
    await runAgain(page);
    await paste(page, answerFile);
    await waitForTitle(page, inactive);
    const native = await runNative(Buffer.from(answerFile));
    assertSameBytes(await savedChart(page), native.output);
    // The echo of the whole paste came first, the program's output after it.
    assert.equal((await screenLines(page)).filter((line) => line !== "").pop().trimEnd(),
                 closingPrompt);
  });

  // While its echo is still being shown, the page answers: Ctrl+C stops vorla (here in a chart
  // without end), and Run again starts anew.
  test("Ctrl+C stops vorla while the paste is echoed", async () => {
    const { page } = opened;
    await runAgain(page);
    const endless = "a".repeat(1000000) + "\n1\n1e15\n";
    await paste(page, endless);
    await press(page, "Control+KeyC");
    await waitForTitle(page, inactive);
    assert.match(await statusText(page), /stopped with Ctrl\+C/);
    const saved = await savedChart(page);
    const native = await runNative(Buffer.from(endless), saved.length);
    assertSameBytes(saved, native.output.subarray(0, saved.length));
  });

  test("Run again starts anew while the paste is echoed", async () => {
    const { page } = opened;
    await runAgain(page);
    await paste(page, answerFile);
    await runAgain(page);
    await typeText(page, "m\n1\n1\nok\n");
    await waitForTitle(page, inactive);
    assertSameBytes(await savedChart(page), (await runNative(Buffer.from("m\n1\n1\nok\n"))).output);
  });
});

const chartShown = (page) => page.waitForFunction(
  () => document.querySelector(".xterm-rows").innerText.includes("Vorla-feet!"));

const questionShown = (page) => page.waitForFunction(
  () => document.querySelector(".xterm-rows").innerText.includes("What kind of unit"));

async function startChartWithoutEnd(page) {
  await runAgain(page);
  await typeText(page, "feet\n1\n1e15\n");
  await chartShown(page);
}

// Selects the top half of the terminal's screen with the mouse.
async function selectTopHalf(page) {
  const screen = await (await page.$(".xterm-screen")).boundingBox();
  await page.mouse.move(screen.x + 1, screen.y + 1);
  await page.mouse.down();
  await page.mouse.move(screen.x + screen.width - 1, screen.y + screen.height / 2, { steps: 4 });
  await page.mouse.up();
}

// What the next copy puts on the clipboard, as the page hands it to the browser.
async function watchCopies(page) {
  await page.evaluate(() => {
    window.copiedText = null;
    document.addEventListener("copy", (event) => {
      window.copiedText = event.clipboardData.getData("text/plain");
    });
  });
  return async () => {
    await page.waitForFunction(() => window.copiedText !== null, { timeout: 5000 });
    return page.evaluate(() => {
      const text = window.copiedText;
      window.copiedText = null;
      return text;
    });
  };
}

describe("one dialogue", () => {
  const opened = sharedPage();

  test("titled vorla while it runs and (Inactive vorla) after, with how it ended", async () => {
    const { page } = opened;
    assert.equal(await page.title(), running);
    await typeText(page, exampleAnswers);
    assert.equal(await page.title(), running);
    await typeText(page, exampleClosingWord);
    await waitForTitle(page, inactive);
    const native = await runNative(Buffer.from(exampleAnswers + exampleClosingWord));
    assertSameBytes(await savedChart(page), native.output);
    // The answers are echoed where they were typed.
    const lines = await screenLines(page);
    assert.deepEqual(lines.slice(0, workedExample.length + 1), [...workedExample, ""]);
  });

  // With text selected, Ctrl+C copies it and leaves vorla running, with Caps Lock on too (the
  // key is then "C", without Shift), and so does Ctrl+Shift+C, as in a terminal.
  for (const [name, keys] of [["Ctrl+C", ["Control", "KeyC"]],
                              ["Ctrl+C with Caps Lock on", ["Control", "C"]],
                              ["Ctrl+Shift+C", ["Control", "Shift", "KeyC"]]]) {
    test(`${name} copies the selected text, and vorla goes on`, async () => {
      const { page } = opened;
      await runAgain(page);
      await questionShown(page);
      const copied = await watchCopies(page);
      await selectTopHalf(page);
      for (const down of keys.slice(0, -1)) await page.keyboard.down(down);
      await page.keyboard.press(keys[keys.length - 1]);
      for (const up of keys.slice(0, -1).reverse()) await page.keyboard.up(up);
      const text = await copied();
      assert.ok(text.startsWith(questions), text);
      await typeText(page, "feet\n1\n3\nok\n");
      await waitForTitle(page, inactive);
      assert.match(await statusText(page), /it wrote the chart/);
    });
  }

  test("Ctrl+Shift+C without a selection copies nothing and leaves vorla running", async () => {
    const { page } = opened;
    await runAgain(page);
    await press(page, "Control+Shift+KeyC");
    await typeText(page, "feet\n1\n3\nok\n");
    await waitForTitle(page, inactive);
    assert.match(await statusText(page), /it wrote the chart/);
  });

  test("the keyboard alone: focus in the terminal, Tab to the buttons, Enter to press them, " +
       "and after Save chart the focus back in the terminal", async () => {
    const { page, context } = await openPage(browser);
    assert.equal(await focused(page), "xterm-helper-textarea");
    await press(page, "Tab");
    assert.equal(await focused(page), "save-chart");
    await press(page, "Tab");
    assert.equal(await focused(page), "run-again");
    await press(page, "Enter");
    await waitForTitle(page, running);
    assert.equal(await focused(page), "xterm-helper-textarea");
    // Saving in the middle of the dialogue: what is typed next still goes to vorla.
    await typeText(page, "m\n");
    await press(page, "Tab");
    assert.equal(await focused(page), "save-chart");
    const early = await savedChart(page, () => press(page, "Enter"));
    assert.ok(early.toString().startsWith(questions));
    assert.equal(await focused(page), "xterm-helper-textarea");
    await typeText(page, "-1.5\n0\nq\n");
    await waitForTitle(page, inactive);
    await press(page, "Tab");
    assert.equal(await focused(page), "save-chart");
    await press(page, "Shift+Tab");
    assert.equal(await focused(page), "xterm-helper-textarea");
    await press(page, "Tab");
    assert.equal(await focused(page), "save-chart");
    const native = await runNative(Buffer.from("m\n-1.5\n0\nq\n"));
    assertSameBytes(await savedChart(page, () => press(page, "Enter")), native.output);
    await context.close();
  });

  test("Ctrl+C stops a chart without end, and Save chart keeps what it wrote", async () => {
    const { page } = opened;
    await startChartWithoutEnd(page);
    await press(page, "Control+KeyC");
    await waitForTitle(page, inactive);
    assert.match(await statusText(page), /stopped with Ctrl\+C/);
    const saved = await savedChart(page);
    const native = await runNative(Buffer.from("feet\n1\n1e15\n"), saved.length);
    assert.ok(saved.length > questions.length);
    assertSameBytes(saved, native.output.subarray(0, saved.length));
  });

  test("Run again in the middle of a chart starts a new dialogue from scratch", async () => {
    const { page } = opened;
    await startChartWithoutEnd(page);
    await runAgain(page);
    assert.deepEqual((await screenLines(page)).slice(0, 4), questions.split("\n"));
    await typeText(page, "m\n1\n1\nok\n");
    await waitForTitle(page, inactive);
    assertSameBytes(await savedChart(page), (await runNative(Buffer.from("m\n1\n1\nok\n"))).output);
  });
});

describe("the page's words", () => {
  const opened = sharedPage();

  test("the heading names the three questions and the closing word", async () => {
    const heading = await opened.page.$eval("header p", (words) => words.innerText);
    assert.match(heading, /three questions/);
    assert.match(heading, /closing word/);
  });

  // How a dialogue ends, and what the status line then says of it.
  const endings = [
    { typed: ["feet\n1\n3\nok\n"], said: /it wrote the chart \(exit status 0\)/ },
    { typed: ["feet\n1\n3\n", key("Control+KeyD")], said: /it wrote the chart \(exit status 0\)/ },
    { typed: ["feet\nabc\n"], said: /without a chart: an answer was wrong \(exit status 1\)/ },
    { typed: ["feet\n3\n1\nok\n"], said: /without a chart: an answer was wrong \(exit status 1\)/ },
    { typed: ["feet\n1\n", key("Control+KeyD")],
      said: /without a chart: the input ended before an answer \(exit status 1\)/ },
    { typed: ["feet\n", key("Control+KeyC")], said: /stopped with Ctrl\+C/ },
  ];
  for (const { typed, said } of endings) {
    test(`the status line after ${JSON.stringify(typed)} says how vorla ended`, async () => {
      const { page } = opened;
      await runAgain(page);
      await perform(page, typed);
      await waitForTitle(page, inactive);
      assert.match(await statusText(page), said);
    });
  }
});

// The log shows all that has come, and says so: it is no longer busy.
const transcriptShown = (page) => page.waitForFunction(
  () => document.getElementById("transcript").getAttribute("aria-busy") === "false");

// The dialogue as a screen reader has it: from the browser's accessibility tree in Chromium;
// in Firefox, whose tree puppeteer reads only through queries, the log found by its role and
// name there, and its text.
async function accessibleDialogue(page) {
  await transcriptShown(page);
  if (inFirefox) {
    const log = await page.$("::-p-aria([name=\"vorla's dialogue\"][role=\"log\"])");
    assert.ok(log, "no log named vorla's dialogue in the accessibility tree");
    return log.evaluate((element) => [...element.children].map((line) => line.textContent));
  }
  const tree = await page.accessibility.snapshot({ interestingOnly: false });
  // The text of a node and of those under it, those under skipped left out.
  const textOf = (node, skipped) => node === skipped ? "" :
    (node.role === "StaticText" ? node.name : "") +
    (node.children || []).map((child) => textOf(child, skipped)).join("");
  const find = (node) => node.role === "log" && node.name === "vorla's dialogue" ? node :
    (node.children || []).map(find).find(Boolean);
  const log = find(tree);
  assert.ok(log, "no log named vorla's dialogue in the accessibility tree");
  // Elsewhere, no chart line: the terminal's rows are not in the tree, only its input. The live
  // region may have said a short chart's lines last (pageReachTest.mjs).
  const lastSaid = await page.$eval("#said", (region) => region.textContent);
  assert.doesNotMatch(textOf(tree, log).replace(lastSaid, ""), /Vorla-feet!/);
  return (log.children || []).map((line) => textOf(line));
}

// What the live region says, and whether it is one.
const said = (page) => page.$eval("#said", (region) =>
  ({ live: region.getAttribute("aria-live"), text: region.innerText.trim() }));

describe("a screen reader", () => {
  const opened = sharedPage();

  test("has the dialogue's lines, and hears each question as it comes", async () => {
    const { page } = opened;
    await runAgain(page);
    const heard = [];
    // After the chart, the live region says its lines before the closing question
    // (pageReachTest.mjs).
    const hear = async (question) => {
      await page.waitForFunction((wanted) => document.getElementById("said").innerText.trim()
        .endsWith(wanted), {}, question);
      heard.push((await said(page)).text);
    };
    await hear("What kind of unit would you like to convert?");
    await typeText(page, "feet\n");
    await hear("What is the low range of feet that you would like to convert?");
    await typeText(page, "1\n");
    await hear("What is the high range?");
    await typeText(page, "3\n");
    await hear(closingPrompt);
    await typeText(page, "ok\n");
    await waitForTitle(page, inactive);
    assert.equal((await said(page)).live, "polite");
    assert.deepEqual(await accessibleDialogue(page), workedExample);
  });

  test("hears a message, which has a line of its own", async () => {
    const { page } = opened;
    await runAgain(page);
    await typeText(page, "feet\n1\nabc\n");
    await waitForTitle(page, inactive);
    const message = "vorla: the high end is not a number: 'abc'";
    assert.equal((await said(page)).text, message);
    const lines = await accessibleDialogue(page);
    // vorla writes its closing words before it says what went wrong, and then ends.
    assert.deepEqual(lines.slice(-3), ["abc", closingPrompt, message]);
    assert.match(await statusText(page), /exit status 1/);
  });

  test("keeps the last lines of a long chart, as the terminal does", async () => {
    const { page } = opened;
    await runAgain(page);
    await typeText(page, "feet\n1\n30000\n");
    await page.waitForFunction((wanted) => document.getElementById("said").innerText.trim()
      .endsWith(wanted), {}, closingPrompt);
    await typeText(page, "ok\n");
    await waitForTitle(page, inactive);
    await transcriptShown(page);
    const lines = await page.$$eval("#transcript > div", (all) => all.map((line) =>
      line.textContent));
    const native = await runNative(Buffer.from("feet\n1\n30000\nok\n"));
    const expected = native.output.toString().split("\n").slice(-scrollback);
    expected[expected.length - 1] += "ok";
    assert.deepEqual(lines, expected);
  });
});

// A chart line's value, or NaN for another line. Beyond seven digits the chart rounds it
// (1.992883e+07feet = ...), and lines one after the other may read the same.
const chartValue = (line) => Number((/^([\d.e+]+)feet = /.exec(line) || [])[1]);

// That the lines are chart lines one after the other, each as the native program writes it, with
// no line left out between them.
async function assertConsecutive(lines) {
  const first = lines.findIndex((line) => !Number.isNaN(chartValue(line)));
  const last = lines.findLastIndex((line) => !Number.isNaN(chartValue(line)));
  const chart = lines.slice(first, last + 1);
  assert.ok(first !== -1 && chart.length > 0.9 * lines.length,
            `${chart.length} chart lines of ${lines.length}`);
  // The native chart around them, with room for the rounding of their values.
  const low = Math.max(1, Math.floor(chartValue(chart[0]) * (1 - 1e-6)) - 1);
  const high = Math.ceil(chartValue(chart[chart.length - 1]) * (1 + 1e-6)) + 1;
  assert.ok(high - low < 2 * lines.length, `from ${chart[0]} to ${chart[chart.length - 1]} ` +
                                           `in ${lines.length} lines`);
  const native = (await runNative(Buffer.from(`feet\n${low}\n${high}\nok\n`))).output
    .toString().split("\n");
  const at = native.findIndex((line, index) => line === chart[0] &&
    chart.every((shown, offset) => native[index + offset] === shown));
  assert.notEqual(at, -1, `the lines from ${JSON.stringify(chart[0])} to ` +
                          `${JSON.stringify(chart[chart.length - 1])} are not the native chart's`);
}

describe("scrolling back", () => {
  test("a finger's swipe over the terminal scrolls it, on a phone, either way", async () => {
    const { page, context, errors } = await openPage(browser,
      { viewport: { width: 360, height: 640 }, touch: true });
    await typeText(page, "feet\n1\n300\nok\n");
    await waitForTitle(page, inactive);
    const screen = await (await page.$(".xterm-screen")).boundingBox();
    const rowHeight = screen.height / (await page.evaluate(() => vorla.page.current.terminal.rows));
    const x = screen.x + screen.width / 2;
    const swipe = async (from, to) => {
      await page.touchscreen.touchStart(x, from);
      for (let step = 1; step <= 8; ++step) {
        await page.touchscreen.touchMove(x, from + (to - from) * step / 8);
      }
      await page.touchscreen.touchEnd();
      // Where the view comes to rest, once the swipe's own motion has ended.
      let at = (await terminalLines(page)).viewport;
      for (;;) {
        await new Promise((resolve) => setTimeout(resolve, 200));
        const now = (await terminalLines(page)).viewport;
        if (now === at) return at;
        at = now;
      }
    };
    const bottom = (await terminalLines(page)).viewport;
    const [top, low] = [screen.y + 0.1 * screen.height, screen.y + 0.9 * screen.height];
    const back = await swipe(top, low);
    // The browser may keep the first few pixels of a swipe to itself.
    assert.ok(bottom - back >= 0.5 * (low - top) / rowHeight,
              `from ${bottom} to ${back}, rows of ${rowHeight} pixels`);
    const forward = await swipe(low, top);
    assert.ok(forward > back, `from ${back} to ${forward}`);
    assert.deepEqual(errors, []);
    await context.close();
  });

  // The page answers the keys while the chart runs, and the chart goes on while the view is
  // scrolled back.
  test("the lines scrolled back to stay where they are while the chart runs on", async () => {
    const { page, context, errors } = await openPage(browser);
    await typeText(page, "feet\n1\n1e15\n");
    // Long enough for the terminal to keep no more.
    await page.waitForFunction((most) => vorla.page.current.terminal.buffer.active.baseY >= most,
                               {}, scrollback);
    await press(page, "PageUp");
    // What the terminal was given before may still come in, once.
    await page.waitForFunction(() => vorla.page.current.feed.inTerminal === 0);
    const written = () => page.evaluate(() => vorla.page.current.console.writtenBytes);
    const before = { view: await screenLines(page), written: await written() };
    await new Promise((resolve) => setTimeout(resolve, 500));
    const held = await terminalLines(page);
    assert.deepEqual(await screenLines(page), before.view);
    assert.ok(held.viewport < held.base);
    assert.ok(await written() > before.written, "the chart stopped");
    // Nothing between the kept lines is left out.
    await assertConsecutive(held.lines);
    await press(page, "Control+End");
    await page.waitForFunction((seen) => document.querySelector(".xterm-rows").innerText !== seen,
                               {}, before.view.join("\n"));
    await assertConsecutive((await terminalLines(page)).lines);
    await press(page, "Control+KeyC");
    await waitForTitle(page, inactive);
    assert.deepEqual(errors, []);
    await context.close();
  });
});

test("a chart of two million lines: the terminal keeps the lines a terminal would, and Save " +
     "chart the first 64 MiB", async () => {
  const { page, context, errors } = await openPage(browser);
  const answers = "feet\n1\n2000000\nok\n";
  // The closing word is typed once its prompt shows, so that its echo has one place, after the
  // prompt, wherever the browser hands on the keys.
  await typeText(page, "feet\n1\n2000000\n");
  await page.waitForFunction((prompt) => {
    const buffer = vorla.page.current.terminal.buffer.active;
    return buffer.getLine(buffer.baseY + buffer.cursorY).translateToString(true) === prompt;
  }, { timeout: 60000 }, closingPrompt);
  await typeText(page, "ok\n");
  await waitForTitle(page, inactive);
  assert.match(await statusText(page), /longer than 64 MiB: Save chart keeps its first 64 MiB/);
  const native = await runNative(Buffer.from(answers));
  assert.ok(native.output.length > 64 * 1024 * 1024);
  assertSameBytes(await savedChart(page), native.output.subarray(0, 64 * 1024 * 1024));
  // The terminal keeps what a terminal keeps after the same bytes: the last lines, each whole.
  const { lines } = await terminalLines(page);
  const expected = (native.output.toString() + "ok\n").split("\n").slice(-lines.length);
  assert.deepEqual(lines.map((line) => line.trimEnd()), expected.map((line) => line.trimEnd()));
  await press(page, "Control+Home");
  assert.equal((await screenLines(page))[0], expected[0]);
  await press(page, "Control+End");
  assert.ok((await screenLines(page)).includes("2000000feet = 1.11111e+10Vorla-feet!"));
  assert.deepEqual(errors, []);
  await context.close();
});

// Serves the page's folder as doc/webPage.md says, with python3 -m http.server, on a free port of
// this machine's loopback address.
async function servePage() {
  const server = spawn(process.env.VORLA_PYTHON || "python3",
                       ["-u", "-m", "http.server", "--bind", "127.0.0.1", "0"],
                       { cwd: pageFolder, stdio: ["ignore", "pipe", "ignore"] });
  const port = await new Promise((resolve, reject) => {
    let said = "";
    server.stdout.on("data", (data) => {
      said += data;
      const found = /port (\d+)/.exec(said);
      if (found) resolve(found[1]);
    });
    server.on("exit", () => reject(new Error(`the server ended: ${said}`)));
  });
  return { origin: `http://127.0.0.1:${port}`, stop: () => server.kill() };
}

describe("where the page comes from", () => {
  const places = [
    { name: "from disk", open: async () => ({ address: undefined, stop: () => {} }),
      own: (address) => /^(file|blob|data):/.test(address) },
    { name: "from a static web server", open: async () => {
      const server = await servePage();
      return { address: `${server.origin}/index.html`, stop: server.stop, origin: server.origin };
    }, own: (address, place) => address.startsWith(place.origin + "/") ||
                               /^(blob|data):/.test(address) },
  ];
  for (const { name, open, own } of places) {
    test(`${name} it works and asks no other host for anything`, async () => {
      const place = await open();
      try {
        const { page, context, requests, errors } = await openPage(browser,
                                                                  { address: place.address });
        await typeText(page, "feet\n1\n3\nok\n");
        await waitForTitle(page, inactive);
        const native = await runNative(Buffer.from("feet\n1\n3\nok\n"));
        assertSameBytes(await savedChart(page), native.output);
        // The helper that makes memory ready for the output starts here too.
        await page.waitForFunction(() => vorla.page.memory.madeAhead > 0);
        // Firefox's driver tells of no request for a file from disk.
        assert.ok(requests.length > 0 || (inFirefox && !place.address));
        assert.deepEqual(requests.filter((address) => !own(address, place)), []);
        assert.deepEqual(errors, []);
        await context.close();
      } finally {
        place.stop();
      }
    });
  }
});

describe("screens and colours", () => {
  const screens = [
    { name: "a phone", viewport: { width: 360, height: 640 } },
    { name: "a desktop", viewport: { width: 1280, height: 800 } },
  ];
  for (const { name, viewport } of screens) {
    test(`on ${name}'s screen everything fits, and a chart line takes one row`, async () => {
      const { page, context } = await openPage(browser, { viewport });
      await typeText(page, "feet\n1\n3\nok\n");
      await waitForTitle(page, inactive);
      const fits = await page.evaluate(() => {
        const inside = (selector) => {
          const box = document.querySelector(selector).getBoundingClientRect();
          return box.left >= 0 && box.top >= 0 && box.right <= innerWidth &&
                 box.bottom <= innerHeight && box.width > 0;
        };
        return {
          noSideScroll: document.documentElement.scrollWidth <= innerWidth,
          terminal: inside("#terminal"), save: inside("#save-chart"),
          again: inside("#run-again"), status: inside("#status"),
        };
      });
      assert.deepEqual(fits, { noSideScroll: true, terminal: true, save: true, again: true,
                               status: true });
      assert.ok((await screenLines(page)).includes("3feet = 16666.65Vorla-feet!"));
      await context.close();
    });
  }

  // Firefox takes the preference only as it starts, which puppeteer cannot change there.
  test("the page and the terminal follow the dark or light preference, also when it changes",
       { skip: inFirefox && "Chromium only" }, async () => {
    const { page, context } = await openPage(browser, { colorScheme: "dark" });
    const brightness = () => page.evaluate(() => [document.body, document.querySelector(
      ".xterm-scrollable-element")].map((element) => {
      const [red, green, blue] = getComputedStyle(element).backgroundColor.match(/\d+/g);
      return (Number(red) + Number(green) + Number(blue)) / (3 * 255);
    }));
    for (const part of await brightness()) assert.ok(part < 0.2, `dark: ${part}`);
    await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: "light" }]);
    await page.waitForFunction(() => !/\(22, 24, 27\)/.test(getComputedStyle(
      document.querySelector(".xterm-scrollable-element")).backgroundColor));
    for (const part of await brightness()) assert.ok(part > 0.8, `light: ${part}`);
    await context.close();
  });
});
