// What the page's tests share: Debian's Chromium, headless, driven by playwright-core; the page
// opened from disk; answers typed with key events as a person types them; the saved chart; and
// the native program run on the bytes the page hands over. The build tells the tests where
// things are, in the environment:
//
//   VORLA_PAGE             the built page's folder
//   VORLA_NATIVE_PROGRAM   a native vorla, whose output the page's must match
//   VORLA_CHROMIUM         the browser (default: chromium on PATH)
//   VORLA_NODE_MODULES     the node_modules that npm ci made, with playwright-core
import { spawn, spawnSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

const require = createRequire(join(process.env.VORLA_NODE_MODULES, "/"));
const { chromium } = require("playwright-core");

export const pageFolder = process.env.VORLA_PAGE;
export const pageAddress = pathToFileURL(join(pageFolder, "index.html")).href;
export const running = "vorla";
export const inactive = "(Inactive vorla)";

function chromiumPath() {
  if (process.env.VORLA_CHROMIUM) return process.env.VORLA_CHROMIUM;
  const found = spawnSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" });
  return found.stdout.trim() || "chromium";
}

// Playwright starts the browser headless with a fresh profile of its own; it would turn the
// sandbox off, which only root needs.
export async function startBrowser() {
  return chromium.launch({
    executablePath: chromiumPath(),
    chromiumSandbox: process.getuid?.() !== 0,
    args: ["--disable-gpu", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync"],
  });
}

// A page of its own, in a context whose downloads are kept; every address it asks for is noted.
export async function openPage(browser, { address = pageAddress, viewport, colorScheme } = {}) {
  const context = await browser.newContext({ acceptDownloads: true, viewport, colorScheme });
  const page = await context.newPage();
  const requests = [];
  const errors = [];
  page.on("request", (request) => requests.push(request.url()));
  page.on("pageerror", (error) => errors.push(error.message));
  // Typing may begin as soon as the page has loaded, the program still being compiled.
  await page.goto(address);
  return { page, context, requests, errors };
}

export function waitForTitle(page, title, timeout = 60000) {
  return page.waitForFunction((wanted) => document.title === wanted, title, { timeout });
}

// The keys that type a control character in the page's terminal.
const controlKeys = {
  "\n": "Enter",
  "\r": "Enter",
  "\t": "Control+KeyI",
  "\v": "Control+KeyK",
  "\f": "Control+KeyL",
  "\0": "Control+Space",
};

// Types text with key events: characters of a US keyboard as their keys, others as a keyboard
// of their language (or an input method) enters them, control characters with Ctrl.
export async function typeText(page, text) {
  let plain = "";
  for (const character of text) {
    const key = controlKeys[character];
    if (key === undefined) {
      plain += character;
      continue;
    }
    if (plain) await page.keyboard.type(plain);
    plain = "";
    await page.keyboard.press(key);
  }
  if (plain) await page.keyboard.type(plain);
}

// What can be typed of answers given as bytes, and the bytes the page then hands the program:
// bytes that are no UTF-8 are typed as the replacement character, and a carriage return is
// Enter, which hands over a line feed, as on a terminal.
export function typedForm(answers) {
  const text = new TextDecoder().decode(answers);
  return { text, handedOver: Buffer.from(text.replaceAll("\r", "\n")) };
}

// Presses Ctrl+D twice: hands over what is typed on the last line, then ends the input.
export async function endInput(page) {
  await page.keyboard.press("Control+KeyD");
  await page.keyboard.press("Control+KeyD");
}

// The chart that "Save chart" downloads, as bytes.
export async function savedChart(page) {
  const [download] = await Promise.all([
    page.waitForEvent("download"),
    page.getByRole("button", { name: "Save chart" }).click(),
  ]);
  return readFileSync(await download.path());
}

// The rows of text on the terminal's screen, once the terminal has drawn what it was given; an
// empty row is an empty string.
export async function screenLines(page) {
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
  const rows = await page.locator(".xterm-rows > div").allInnerTexts();
  return rows.map((row) => (/^\s*$/.test(row) ? "" : row));
}

// The native program on the given input: its output, error output and exit status. With most,
// only about that many bytes of output are waited for, and the program is then stopped.
export function runNative(input, most = Infinity) {
  return new Promise((resolve, reject) => {
    const child = spawn(process.env.VORLA_NATIVE_PROGRAM, [], { stdio: "pipe" });
    const output = [];
    const error = [];
    let outputBytes = 0;
    child.stdout.on("data", (data) => {
      output.push(data);
      outputBytes += data.length;
      if (outputBytes >= most) child.kill();
    });
    child.stderr.on("data", (data) => error.push(data));
    child.stdin.on("error", () => {});  // the program may end before it has read everything
    child.on("error", reject);
    child.on("close", (status) => resolve({
      output: Buffer.concat(output), error: Buffer.concat(error).toString(), status,
    }));
    child.stdin.end(input);
  });
}

// Where two byte strings first differ, with some bytes around it, for a failure's message.
export function firstDifference(actual, expected) {
  let at = 0;
  while (at < actual.length && at < expected.length && actual[at] === expected[at]) ++at;
  const around = (bytes) =>
    JSON.stringify(bytes.subarray(Math.max(0, at - 40), at + 40).toString());
  return `from byte ${at} (of ${actual.length}, expected ${expected.length}): ` +
    `${around(actual)} where ${around(expected)}`;
}
