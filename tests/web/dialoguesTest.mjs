// The page writes the native program's bytes, in Chromium and in Firefox alike (VORLA_BROWSER):
// each dialogue of the cross-program test is typed into the page opened from disk, with key
// events, and the chart that "Save chart" downloads is compared byte for byte with the native
// program's output for the bytes the page handed over.
// The title is "vorla" before the answers and "(Inactive vorla)" once the dialogue has ended;
// whatever the program says on standard error shows in the terminal (and, the saved chart
// being the native output, in no saved chart). The dialogues are shared among a few pages, each
// in a browser of its own in Firefox, which takes the key events of one page at a time.
//
//   VORLA_PYTHON: the Python that writes the dialogues (tests/web/dialogueSet.py)
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { fileURLToPath } from "node:url";
import { after, before, test } from "node:test";

import {
  closeBrowser, endInput, firstDifference, inactive, inFirefox, openPage, runNative, running,
  savedChart, screenLines, startBrowser, typeText, typedForm, waitForTitle,
} from "./pageDriver.mjs";

const pages = 3;

function dialogueSet() {
  const script = fileURLToPath(new URL("dialogueSet.py", import.meta.url));
  const written = spawnSync(process.env.VORLA_PYTHON || "python3", [script], {
    encoding: "utf8", env: { ...process.env, PYTHONDONTWRITEBYTECODE: "1" },
    maxBuffer: 1 << 26,
  });
  assert.equal(written.status, 0, written.stderr);
  return JSON.parse(written.stdout).map((text) => Buffer.from(text, "base64"));
}

// Runs one dialogue on a page whose last run has ended (or that has just opened); what differs
// from the native program, or null.
async function compare(page, answers, first) {
  const { text, handedOver } = typedForm(answers);
  if (!first) await page.click("#run-again");
  await waitForTitle(page, running);
  const native = runNative(handedOver);
  await typeText(page, text);
  await endInput(page);
  await waitForTitle(page, inactive);
  const saved = await savedChart(page);
  const { output, error } = await native;
  const found = [];
  if (!saved.equals(output)) {
    found.push(`the saved chart differs ${firstDifference(saved, output)}`);
  }
  // A message is one line; the terminal may have wrapped it.
  const screen = (await screenLines(page)).join("");
  // As the page shows a message, its control characters as ^X (pageConsoleTest.mjs).
  const messages = await page.evaluate((text) => vorla.shownText(text), error);
  for (const message of messages.split("\n").filter((line) => line !== "")) {
    if (!screen.includes(message)) {
      found.push(`the terminal does not show ${JSON.stringify(message)}`);
    }
  }
  return found.length === 0 ? null : `typed ${JSON.stringify(text)}: ${found.join("; ")}`;
}

const browsers = [];
before(async () => {
  const count = inFirefox ? pages : 1;
  browsers.push(...await Promise.all(Array.from({ length: count }, startBrowser)));
});
after(async () => {
  await Promise.all(browsers.map(closeBrowser));
});

test("every dialogue of the cross-program test saves the native program's output", async () => {
  const dialogues = dialogueSet();
  const differences = [];
  let next = 0;
  const work = async (worker) => {
    const { page, errors } = await openPage(browsers[worker % browsers.length]);
    for (let first = true; next < dialogues.length; first = false) {
      const difference = await compare(page, dialogues[next++], first);
      if (difference) differences.push(difference);
    }
    assert.deepEqual(errors, []);
  };
  await Promise.all(Array.from({ length: pages }, (_, worker) => work(worker)));
  assert.equal(differences.length, 0,
    `${differences.length} of ${dialogues.length} dialogues differ, first:\n` +
    differences.slice(0, 5).join("\n"));
});
