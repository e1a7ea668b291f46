// The page as a person uses it, in headless Chromium: typing and editing answers, the title, the
// buttons, the keyboard alone, stopping and starting again, a chart of millions of lines, the
// page served over HTTP, a phone's screen and a desktop's, dark and light.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { readFileSync } from "node:fs";
import { after, before, describe, test } from "node:test";

import {
  firstDifference, inactive, openPage, pageFolder, runNative, running, savedChart, screenLines,
  startBrowser, typeText, waitForTitle,
} from "./pageDriver.mjs";

const questions = "This program will create an easy to read conversion chart \n" +
  "from any type of unit to Vorla-units.\nWhat kind of unit would you like to convert?\n";
const closingPrompt = "Press any key followed by [Enter] to exit";

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser.close();
});

function assertSameBytes(saved, expected) {
  assert.ok(saved.equals(expected), `the saved chart differs ${firstDifference(saved, expected)}`);
}


// Steps of typing: a text typed, a key pressed, a text pasted, or Enter as some on-screen
// keyboards give it, a line break put into the terminal's input element.
const key = (name) => ({ key: name });
const paste = (text) => ({ paste: text });
const lineBreak = { lineBreak: true };

async function perform(page, steps) {
  for (const step of steps) {
    if (typeof step === "string") {
      await typeText(page, step);
    } else if (step.key) {
      await page.keyboard.press(step.key);
    } else if (step.lineBreak) {
      await page.locator(".xterm-helper-textarea").evaluate((input) => input.dispatchEvent(
        new InputEvent("input", { inputType: "insertLineBreak", bubbles: true })));
    } else {
      // As the browser pastes from the clipboard, into the terminal's input element.
      await page.locator(".xterm-helper-textarea").evaluate((input, text) => {
        const data = new DataTransfer();
        data.setData("text/plain", text);
        input.dispatchEvent(new ClipboardEvent("paste", { clipboardData: data, bubbles: true,
                                                          cancelable: true }));
      }, step.paste);
    }
  }
}

// A page that the tests of a group share: opened before them, free of errors after them.
function sharedPage() {
  const shared = {};
  before(async () => Object.assign(shared, await openPage(browser)));
  after(async () => {
    assert.deepEqual(shared.errors, []);
    await shared.context.close();
  });
  return shared;
}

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
      steps: [paste("feet\n1\n2\nok\n")], handedOver: "feet\n1\n2\nok\n" },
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
      await page.getByRole("button", { name: "Run again" }).click();
      await waitForTitle(page, running);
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

const chartShown = (page) => page.waitForFunction(
  () => document.querySelector(".xterm-rows").innerText.includes("Vorla-feet!"));

async function startChartWithoutEnd(page) {
  await page.getByRole("button", { name: "Run again" }).click();
  await typeText(page, "feet\n1\n1e15\n");
  await chartShown(page);
}

describe("one dialogue", () => {
  const opened = sharedPage();

  test("titled vorla while it runs and (Inactive vorla) after, its text kept to copy", async () => {
    const { page } = opened;
    assert.equal(await page.title(), running);
    await typeText(page, "feet\n1\n3\n");
    assert.equal(await page.title(), running);
    await typeText(page, "ok\n");
    await waitForTitle(page, inactive);
    const native = await runNative(Buffer.from("feet\n1\n3\nok\n"));
    assertSameBytes(await savedChart(page), native.output);
    // The answers are echoed where they were typed.
    const lines = await screenLines(page);
    assert.deepEqual(lines.slice(0, 14), [
      "This program will create an easy to read conversion chart ",
      "from any type of unit to Vorla-units.",
      "What kind of unit would you like to convert?", "feet",
      "What is the low range of feet that you would like to convert?", "1",
      "What is the high range?", "3",
      "1feet = 5555.55Vorla-feet!", "2feet = 11111.1Vorla-feet!", "3feet = 16666.65Vorla-feet!",
      "I hope this makes the transition to Vorlas a little easier for you.",
      closingPrompt + "ok", ""]);
    // Selected with the mouse and copied with Ctrl+C.
    await opened.context.grantPermissions(["clipboard-read", "clipboard-write"]);
    const screen = await page.locator(".xterm-screen").boundingBox();
    await page.mouse.move(screen.x + 1, screen.y + 1);
    await page.mouse.down();
    await page.mouse.move(screen.x + screen.width - 1, screen.y + screen.height / 2, { steps: 4 });
    await page.mouse.up();
    await page.keyboard.press("Control+KeyC");
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    assert.ok(copied.startsWith(questions + "feet\n"), copied);
    assert.ok(copied.includes("3feet = 16666.65Vorla-feet!\n"), copied);
  });

  test("the keyboard alone: focus in the terminal, Tab to the buttons, Enter to press them",
       async () => {
    const { page, context } = await openPage(browser);
    const focused = () => page.evaluate(() => document.activeElement.id ||
                                             document.activeElement.className);
    assert.equal(await focused(), "xterm-helper-textarea");
    await page.keyboard.press("Tab");
    assert.equal(await focused(), "save-chart");
    await page.keyboard.press("Tab");
    assert.equal(await focused(), "run-again");
    await page.keyboard.press("Enter");
    await waitForTitle(page, running);
    assert.equal(await focused(), "xterm-helper-textarea");
    await typeText(page, "m\n-1.5\n0\nq\n");
    await waitForTitle(page, inactive);
    await page.keyboard.press("Tab");
    assert.equal(await focused(), "save-chart");
    await page.keyboard.press("Shift+Tab");
    assert.equal(await focused(), "xterm-helper-textarea");
    await page.keyboard.press("Tab");
    const [download] = await Promise.all([page.waitForEvent("download"),
                                          page.keyboard.press("Enter")]);
    assert.equal(download.suggestedFilename(), "vorla-chart.txt");
    const native = await runNative(Buffer.from("m\n-1.5\n0\nq\n"));
    assertSameBytes(readFileSync(await download.path()), native.output);
    await context.close();
  });

  test("Ctrl+C stops a chart without end, and Save chart keeps what it wrote", async () => {
    const { page } = opened;
    await startChartWithoutEnd(page);
    await page.keyboard.press("Control+KeyC");
    await waitForTitle(page, inactive);
    assert.match(await page.locator("#status").innerText(), /stopped with Ctrl\+C/);
    const saved = await savedChart(page);
    const native = await runNative(Buffer.from("feet\n1\n1e15\n"), saved.length);
    assert.ok(saved.length > questions.length);
    assertSameBytes(saved, native.output.subarray(0, saved.length));
  });

  test("Run again in the middle of a chart starts a new dialogue from scratch", async () => {
    const { page } = opened;
    await startChartWithoutEnd(page);
    await page.getByRole("button", { name: "Run again" }).click();
    await waitForTitle(page, running);
    assert.deepEqual((await screenLines(page)).slice(0, 4), questions.split("\n"));
    await typeText(page, "m\n1\n1\nok\n");
    await waitForTitle(page, inactive);
    assertSameBytes(await savedChart(page), (await runNative(Buffer.from("m\n1\n1\nok\n"))).output);
  });
});

test("a chart of two million lines: the page answers and scrolls while it runs, the terminal " +
     "keeps its last lines, and Save chart the first 64 MiB", async () => {
  const { page, context, errors } = await openPage(browser);
  const answers = "feet\n1\n2000000\nok\n";
  await typeText(page, answers);
  await chartShown(page);
  // While the chart runs, the page answers, and Page Up moves the view up from the newest
  // line (the cursor's row, never a whole chart line) to whole chart lines before it.
  let answered = 0;
  let scrolledUp = false;
  while ((await page.title()) === running) {
    await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 0)));
    if (!scrolledUp) {
      await page.keyboard.press("PageUp");
      const rows = await page.locator(".xterm-rows > div").allInnerTexts();
      scrolledUp = /^\d+feet = [\d.e+]+Vorla-feet!$/.test(rows[rows.length - 1]);
    }
    if ((await page.title()) === running) ++answered;
  }
  assert.ok(answered > 0 && scrolledUp, `answered ${answered}, scrolled up ${scrolledUp}`);
  assert.match(await page.locator("#status").innerText(),
               /longer than 64 MiB: Save chart keeps its first 64 MiB/);
  const native = await runNative(Buffer.from(answers));
  assert.ok(native.output.length > 64 * 1024 * 1024);
  assertSameBytes(await savedChart(page), native.output.subarray(0, 64 * 1024 * 1024));
  // The oldest lines are gone from the terminal; the last are there.
  await page.keyboard.press("Shift+Tab");
  await page.keyboard.press("Control+Home");
  const top = await screenLines(page);
  assert.ok(!top.includes("What is the high range?") && /^\d+feet = /.test(top[0]), top[0]);
  await page.keyboard.press("Control+End");
  const bottom = await screenLines(page);
  assert.ok(bottom.includes("2000000feet = 1.11111e+10Vorla-feet!"), bottom.join("\n"));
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

  test("the page and the terminal follow the dark or light preference, also when it changes",
       async () => {
    const { page, context } = await openPage(browser, { colorScheme: "dark" });
    const brightness = () => page.evaluate(() => [document.body, document.querySelector(
      ".xterm-scrollable-element")].map((element) => {
      const [red, green, blue] = getComputedStyle(element).backgroundColor.match(/\d+/g);
      return (Number(red) + Number(green) + Number(blue)) / (3 * 255);
    }));
    for (const part of await brightness()) assert.ok(part < 0.2, `dark: ${part}`);
    await page.emulateMedia({ colorScheme: "light" });
    await page.waitForFunction(() => !/\(22, 24, 27\)/.test(getComputedStyle(
      document.querySelector(".xterm-scrollable-element")).backgroundColor));
    for (const part of await brightness()) assert.ok(part > 0.8, `light: ${part}`);
    await context.close();
  });
});
