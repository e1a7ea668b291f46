// What the page's tests share: the browser, headless, driven by puppeteer-core (Chromium through
// its DevTools protocol, Firefox through WebDriver BiDi); the page opened from disk; answers
// typed with key events as a person types them; the saved chart, as the browser downloads it;
// and the native program run on the bytes the page hands over. The build tells the tests where
// things are, in the environment:
//
//   VORLA_PAGE             the built page's folder
//   VORLA_NATIVE_PROGRAM   a native vorla, whose output the page's must match
//   VORLA_BROWSER          chromium (the default) or firefox
//   VORLA_CHROMIUM         Chromium (default: chromium on PATH)
//   VORLA_FIREFOX          Firefox (default: firefox-esr on PATH)
//   VORLA_NODE_MODULES     the node_modules that npm ci made, with puppeteer-core
import { spawn, spawnSync } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

const require = createRequire(join(process.env.VORLA_NODE_MODULES, "/"));
const puppeteer = require("puppeteer-core");

export const browserName = process.env.VORLA_BROWSER || "chromium";
export const inFirefox = browserName === "firefox";
export const pageFolder = process.env.VORLA_PAGE;
export const pageAddress = pathToFileURL(join(pageFolder, "index.html")).href;
export const running = "vorla";
export const inactive = "(Inactive vorla)";
const chartFileName = "vorla-chart.txt";

function browserPath() {
  const [variable, command] = inFirefox ? ["VORLA_FIREFOX", "firefox-esr"] :
    ["VORLA_CHROMIUM", "chromium"];
  if (process.env[variable]) return process.env[variable];
  const found = spawnSync("sh", ["-c", `command -v ${command}`], { encoding: "utf8" });
  return found.stdout.trim() || command;
}

// Where each browser saves what its pages download, a folder for each browser, and each page's
// browser's folder.
const browserDownloads = new WeakMap();
const pageDownloads = new WeakMap();

// The browser, headless, with a fresh profile of its own, which saves downloads into a folder
// of its own without asking. Chromium's sandbox is left on, unless it runs as root, where it
// cannot start; with no network here, it is kept from reaching out for anything.
export async function startBrowser() {
  const downloads = mkdtempSync(join(tmpdir(), "vorla-downloads-"));
  const browser = await launch(downloads);
  browserDownloads.set(browser, downloads);
  return browser;
}

function launch(downloads) {
  if (inFirefox) {
    return puppeteer.launch({
      browser: "firefox", executablePath: browserPath(), headless: true,
      extraPrefsFirefox: {
        "browser.download.dir": downloads,
        "browser.download.folderList": 2,
        "browser.download.useDownloadDir": true,
        "browser.download.always_ask_before_handling_new_types": false,
        "browser.download.start_downloads_in_tmp_dir": false,
        // The downloads panel is kept shut: opened, it takes the keys that the tests press in the
        // page after a download.
        "browser.download.alwaysOpenPanel": false,
      },
    });
  }
  return puppeteer.launch({
    executablePath: browserPath(), headless: true,
    args: [...(process.getuid?.() === 0 ? ["--no-sandbox"] : []), "--disable-gpu",
           "--no-first-run", "--disable-background-networking", "--disable-component-update",
           "--disable-sync"],
  });
}

// What the browser's processes hold in memory, their resident set sizes summed, in bytes (as
// Linux's /proc tells them).
export function browserProcessesRss(browser) {
  const parents = new Map();
  const rss = new Map();
  for (const name of readdirSync("/proc")) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const status = readFileSync(`/proc/${name}/status`, "utf8");
      parents.set(Number(name), Number(/^PPid:\s+(\d+)/m.exec(status)[1]));
      rss.set(Number(name), Number(/^VmRSS:\s+(\d+)/m.exec(status)?.[1] ?? 0) * 1024);
    } catch {
      // The process has ended meanwhile.
    }
  }
  const root = browser.process().pid;
  const inTree = (process) => {
    for (let at = process; at !== undefined && at > 1; at = parents.get(at)) {
      if (at === root) return true;
    }
    return false;
  };
  let total = 0;
  for (const [process, size] of rss) if (inTree(process)) total += size;
  return total;
}

export async function closeBrowser(browser) {
  await browser.close();
  rmSync(browserDownloads.get(browser), { recursive: true, force: true });
}

// A page of its own, in a context of its own; every address it asks for is noted, and every
// error it meets. With touch, the page is on a phone's touch screen.
export async function openPage(browser, { address = pageAddress, viewport, colorScheme,
                                          touch = false } = {}) {
  const downloads = browserDownloads.get(browser);
  const context = await browser.createBrowserContext(inFirefox ? {} :
    { downloadBehavior: { policy: "allow", downloadPath: downloads } });
  // A window of its own, not a tab behind others: a page out of sight is not drawn.
  const page = await context.newPage({ type: "window" });
  pageDownloads.set(page, downloads);
  const requests = [];
  const errors = [];
  page.on("request", (request) => requests.push(request.url()));
  page.on("pageerror", (error) => errors.push(error.message));
  if (viewport || touch) {
    await page.setViewport({ width: 1280, height: 720, ...viewport, hasTouch: touch,
                             isMobile: touch });
  }
  if (colorScheme) {
    await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: colorScheme }]);
  }
  // Typing may begin as soon as the page has loaded, the program still being compiled.
  await page.goto(address);
  return { page, context, requests, errors };
}

export function waitForTitle(page, title, timeout = 60000) {
  return page.waitForFunction((wanted) => document.title === wanted, { timeout }, title);
}

// Presses a key, with modifiers before it: "Control+Shift+KeyC". The space bar is "Space", which
// puppeteer knows as " " in both browsers.
export async function press(page, keys) {
  const modifiers = keys.split("+");
  const name = modifiers.pop();
  const key = name === "Space" ? " " : name;
  for (const modifier of modifiers) await page.keyboard.down(modifier);
  await page.keyboard.press(key);
  for (const modifier of modifiers.reverse()) await page.keyboard.up(modifier);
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
    await press(page, key);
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
  await press(page, "Control+KeyD");
  await press(page, "Control+KeyD");
}

// Pastes text as a person does: the text put on the clipboard, and Ctrl+V pressed.
export async function paste(page, text) {
  await page.evaluate((pasted) => navigator.clipboard.writeText(pasted), text);
  await press(page, "Control+KeyV");
}

const pause = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

// The downloads into each folder are taken one at a time, so that each is known by its name.
const downloadsTaken = new Map();

// The chart that "Save chart" downloads, as bytes: the button clicked, or what start does.
export function savedChart(page, start = () => page.click("#save-chart")) {
  const downloads = pageDownloads.get(page);
  const taken = (downloadsTaken.get(downloads) || Promise.resolve()).then(async () => {
    const least = await page.evaluate(() => vorla.page.current.console.savedBytes);
    await start();
    // The browser writes the file under another name, or beside another file, until it is whole.
    const file = join(downloads, chartFileName);
    for (let waited = 0; ; waited += 10) {
      if (waited > 60000) {
        throw new Error(`Save chart downloaded no file of ${least} bytes or more, only ` +
                        JSON.stringify(readdirSync(downloads)));
      }
      await pause(10);
      const names = readdirSync(downloads);
      if (names.length === 1 && names[0] === chartFileName && statSync(file).size >= least) break;
    }
    const bytes = readFileSync(file);
    rmSync(file);
    return bytes;
  });
  downloadsTaken.set(downloads, taken.catch(() => {}));
  return taken;
}

// The rows of text on the terminal's screen, once the terminal has drawn what it was given; an
// empty row is an empty string.
export async function screenLines(page) {
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
  const rows = await page.$$eval(".xterm-rows > div", (all) => all.map((row) => row.innerText));
  return rows.map((row) => (/^\s*$/.test(row) ? "" : row));
}

// The lines the terminal keeps, scrollback and screen, as the terminal has them, and where its
// view is: the first line shown, and the first line of the screen.
export function terminalLines(page) {
  return page.evaluate(() => {
    const buffer = vorla.page.current.terminal.buffer.active;
    const lines = [];
    for (let index = 0; index < buffer.length; ++index) {
      lines.push(buffer.getLine(index).translateToString(true));
    }
    return { lines, viewport: buffer.viewportY, base: buffer.baseY };
  });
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
