// The page where people meet it other than with a desktop's mouse and default colours, in Chromium
// or Firefox (VORLA_BROWSER): forced colours, a window zoomed to 400 %, a phone's touch screen and
// keyboard, the browser's font size, the contrast of what is not text, a screen reader hearing the
// chart, print, the page installed and opened offline, and its Content-Security-Policy. Forced
// colours, touch and print are Chromium's emulation, which puppeteer has only there.
import assert from "node:assert/strict";
import { readFileSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join, normalize } from "node:path";
import { after, before, describe, test } from "node:test";

import {
  closeBrowser, inactive, inFirefox, openPage, pageAddress, pageFolder, press, runNative,
  running, savedChart, startBrowser, typeText, waitForTitle,
} from "./pageDriver.mjs";

const closingPrompt = "Press any key followed by [Enter] to exit";
const onlyChromium = { skip: inFirefox && "Chromium's emulation only" };

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await closeBrowser(browser);
});

// A page that the tests of a group share, opened before them, free of errors and of anything its
// Content-Security-Policy refused, after them. Violations are noted from before the page loads.
function sharedPage(options = {}) {
  const shared = {};
  before(async () => Object.assign(shared, await openWatched(options)));
  after(async () => {
    assert.deepEqual(shared.errors, []);
    assert.deepEqual(await refused(shared.page), []);
    await shared.context.close();
  });
  return shared;
}

async function openWatched({ address = pageAddress, ...options } = {}) {
  const opened = await openPage(browser, { ...options, address: "about:blank" });
  await opened.page.evaluateOnNewDocument(() => {
    window.refused = [];
    document.addEventListener("securitypolicyviolation", (event) =>
      window.refused.push(`${event.effectiveDirective} ${event.blockedURI}`));
  });
  await opened.page.goto(address);
  return opened;
}

const refused = (page) => page.evaluate(() => window.refused);

async function runAgain(page) {
  await page.click("#run-again");
  await waitForTitle(page, running);
  await page.focus(".xterm-helper-textarea");
}

// The live region has said the question, last: the program waits for its answer.
const questionSaid = (page, question) => page.waitForFunction((wanted) =>
  document.getElementById("said").innerText.trim().endsWith(wanted), { timeout: 60000 }, question);

const said = (page) => page.$$eval("#said > p", (all) => all.map((line) => line.textContent));

// The contrast of two colours, as WCAG reckons it, from CSS rgb() texts.
function contrast(one, other) {
  const luminance = (colour) => {
    const [red, green, blue] = colour.match(/[\d.]+/g).slice(0, 3).map((part) => {
      const value = Number(part) / 255;
      return value <= 0.04045 ? value / 12.92 : ((value + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue;
  };
  const [light, dark] = [luminance(one), luminance(other)].sort((a, b) => b - a);
  return (light + 0.05) / (dark + 0.05);
}

// The colours the page shows: each button's edge, its face and the page behind it; the scroll
// bar's thumb and the terminal's background; the selection, and its text.
// Selects all the terminal's text, once it has drawn it.
async function selectAll(page) {
  await page.evaluate(() => vorla.page.current.terminal.selectAll());
  await page.waitForSelector(".xterm-selection div");
}

async function shownColours(page) {
  await selectAll(page);
  return page.evaluate(() => {
    const style = (selector, property) => getComputedStyle(document.querySelector(selector))
      .getPropertyValue(property);
    return {
      page: style("body", "background-color"),
      buttons: [...document.querySelectorAll("button")].filter((button) => button.offsetWidth)
        .map((button) => ({ edge: getComputedStyle(button).borderTopColor,
                            face: getComputedStyle(button).backgroundColor })),
      terminalEdge: style("#terminal", "border-top-color"),
      terminal: style(".xterm-scrollable-element", "background-color"),
      thumb: style(".xterm-scrollable-element .slider", "background-color"),
      selection: style(".xterm-selection div", "background-color"),
      selectedText: vorla.page.current.terminal.options.theme.selectionForeground,
    };
  });
}

describe("a desktop's page", () => {
  const opened = sharedPage();

  test("has a Content-Security-Policy that names no other host and keeps out what the page " +
       "does not use", async () => {
    const policy = await opened.page.$eval("meta[http-equiv='Content-Security-Policy']",
                                           (meta) => meta.content);
    const directives = Object.fromEntries(policy.split(";").map((directive) => {
      const [name, ...sources] = directive.trim().split(/\s+/);
      return [name, sources];
    }));
    assert.deepEqual(directives["default-src"], ["'self'"]);
    assert.deepEqual(directives["object-src"], ["'none'"]);
    for (const sources of Object.values(directives)) {
      for (const source of sources) assert.match(source, /^('[a-z-]+'|blob:)$/, policy);
    }
    assert.ok(!policy.includes("'unsafe-eval'"), policy);
  });

  test("a screen reader hears the questions, and, after a short chart, its lines before the " +
       "closing question", async () => {
    const { page } = opened;
    await page.waitForFunction(() => document.getElementById("said").innerText.trim() ===
                                     "What kind of unit would you like to convert?");
    await typeText(page, "feet\n1\n3\n");
    await questionSaid(page, closingPrompt);
    assert.deepEqual(await said(page), [
      "1feet = 5555.55Vorla-feet!", "2feet = 11111.1Vorla-feet!", "3feet = 16666.65Vorla-feet!",
      "I hope this makes the transition to Vorlas a little easier for you.", closingPrompt]);
    await typeText(page, "ok\n");
    await waitForTitle(page, inactive);
  });

  test("after a long chart, it hears how many lines were written, the first and the last",
       async () => {
    const { page } = opened;
    await runAgain(page);
    await typeText(page, "feet\n1\n5000\n");
    await questionSaid(page, closingPrompt);
    assert.deepEqual(await said(page), [
      "5001 lines, the first: 1feet = 5555.55Vorla-feet!",
      "the last: 5000feet = 2.777775e+07Vorla-feet! " +
        "I hope this makes the transition to Vorlas a little easier for you.",
      closingPrompt]);
    await typeText(page, "ok\n");
    await waitForTitle(page, inactive);
  });

  test("where a number is asked, an on-screen keyboard may offer its digits", async () => {
    const { page } = opened;
    await runAgain(page);
    const inputMode = () => page.$eval(".xterm-helper-textarea", (input) => input.inputMode);
    const steps = [["What kind of unit", "text", "m\n"],
                   ["What is the low range", "decimal", "-1.5\n"],
                   ["What is the high range", "decimal", "1e1\n"], [closingPrompt, "text", "q\n"]];
    for (const [question, mode, answer] of steps) {
      await page.waitForFunction((wanted) =>
        document.getElementById("said").innerText.includes(wanted), {}, question);
      assert.equal(await inputMode(), mode, question);
      await typeText(page, answer);
    }
    await waitForTitle(page, inactive);
    const native = await runNative(Buffer.from("m\n-1.5\n1e1\nq\n"));
    assert.ok((await savedChart(page)).equals(native.output));
  });

  test("Backspace given as the input's own editing (beforeinput, deleteContentBackward) rubs " +
       "out, and the input's font is large enough that a phone does not zoom", async () => {
    const { page } = opened;
    await runAgain(page);
    await typeText(page, "feexx");
    for (let times = 0; times < 2; ++times) {
      await page.$eval(".xterm-helper-textarea", (input) => input.dispatchEvent(new InputEvent(
        "beforeinput", { inputType: "deleteContentBackward", bubbles: true, cancelable: true })));
    }
    await typeText(page, "t\n1\n2\nok\n");
    await waitForTitle(page, inactive);
    const native = await runNative(Buffer.from("feet\n1\n2\nok\n"));
    assert.ok((await savedChart(page)).equals(native.output));
    const fontSize = await page.$eval(".xterm-helper-textarea", (input) =>
      parseFloat(getComputedStyle(input).fontSize));
    assert.ok(fontSize >= 16, `${fontSize} px`);
  });

  test("the terminal's font follows the browser's font size", async () => {
    const { page } = opened;
    const terminalFont = () => page.evaluate(() => ({
      option: vorla.page.current.terminal.options.fontSize,
      rowHeight: document.querySelector(".xterm-screen").clientHeight /
        vorla.page.current.terminal.rows,
    }));
    const usual = await terminalFont();
    await page.evaluate(() => (document.documentElement.style.fontSize = "32px"));
    await runAgain(page);
    const large = await terminalFont();
    // Back to the usual size, which the terminal takes at the next change of the window's size.
    await page.evaluate(() => {
      document.documentElement.style.fontSize = "";
      window.dispatchEvent(new Event("resize"));
      return new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
    });
    const again = await terminalFont();
    assert.equal(large.option, 2 * usual.option);
    assert.ok(large.rowHeight > 1.8 * usual.rowHeight, `${large.rowHeight} ${usual.rowHeight}`);
    assert.deepEqual(again, usual);
  });

  test("has no Top and End buttons, as the keys do that", async () => {
    const shown = await opened.page.$$eval(".touch-only", (all) => all.map((button) =>
      button.offsetWidth > 0));
    assert.deepEqual(shown, [false, false]);
  });

  // In light and dark in Chromium, as the page follows a change of the preference; Firefox takes
  // the preference only as it starts.
  test("the buttons' and the terminal's edges, the scroll bar's thumb and the selection stand " +
       "out 3:1 from what is around them", async () => {
    const { page } = opened;
    await runAgain(page);
    await typeText(page, "feet\n1\n300\n");
    await questionSaid(page, closingPrompt);
    const terminalBackground = () => page.$eval(".xterm-scrollable-element",
                                                (element) => getComputedStyle(element).backgroundColor);
    for (const colorScheme of inFirefox ? [null] : ["dark", "light"]) {
      if (colorScheme) {
        const before = await terminalBackground();
        // Dark first, then light, each a change from the last.
        await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: colorScheme }]);
        await page.waitForFunction((seen) => getComputedStyle(document.querySelector(
          ".xterm-scrollable-element")).backgroundColor !== seen, {}, before);
      }
      const colours = await shownColours(page);
      const ratios = {
        terminalEdge: contrast(colours.terminalEdge, colours.page),
        thumb: contrast(colours.thumb, colours.terminal),
        selection: contrast(colours.selection, colours.terminal),
      };
      colours.buttons.forEach(({ edge, face }, index) => {
        ratios[`button ${index} on the page`] = contrast(edge, colours.page);
        ratios[`button ${index} on its face`] = contrast(edge, face);
      });
      for (const [part, ratio] of Object.entries(ratios)) {
        assert.ok(ratio >= 3, `${colorScheme}, ${part}: ${ratio.toFixed(2)} in ` +
                              JSON.stringify(colours));
      }
      // The selected text is text: 4.5:1.
      const selectedText = contrast(colours.selectedText.replace(/^#(..)(..)(..)$/,
        (all, ...parts) => `rgb(${parts.slice(0, 3).map((part) => parseInt(part, 16))})`),
        colours.selection);
      assert.ok(selectedText >= 4.5, `${colorScheme}, the selected text: ${selectedText}`);
    }
    await typeText(page, "ok\n");
    await waitForTitle(page, inactive);
  });

  test("printed, it gives the dialogue's text without the buttons or the terminal's screen",
       onlyChromium, async () => {
    const { page } = opened;
    await runAgain(page);
    await typeText(page, "feet\n1\n3\nok\n");
    await waitForTitle(page, inactive);
    await page.emulateMediaType("print");
    const printed = await page.evaluate(() => ({
      hidden: ["#save-chart", "#run-again", "#scroll-top", "#terminal"].map((selector) =>
        document.querySelector(selector).getBoundingClientRect().height),
      text: document.body.innerText,
    }));
    await page.emulateMediaType(null);
    assert.deepEqual(printed.hidden, [0, 0, 0, 0]);
    for (const line of ["What kind of unit would you like to convert?", "feet",
                        "3feet = 16666.65Vorla-feet!", closingPrompt + "ok"]) {
      assert.ok(printed.text.split("\n").includes(line), `${line} in ${printed.text}`);
    }
  });
});

// Forced colours as Chromium emulates them, with the system's colours of either scheme.
describe("forced colours", onlyChromium, () => {
  for (const colorScheme of ["light", "dark"]) {
    test(`the cursor, the selection and the error text in the system's colours, ${colorScheme}`,
         async () => {
      const { page, context, errors } = await openWatched();
      // Puppeteer's own call knows no forced colours.
      const session = await page.createCDPSession();
      const emulate = (forced) => session.send("Emulation.setEmulatedMedia", { features: [
        { name: "prefers-color-scheme", value: colorScheme },
        { name: "forced-colors", value: forced }] });
      await emulate("active");
      await runAgain(page);
      const system = await page.evaluate(() => Object.fromEntries(
        ["Canvas", "CanvasText", "Highlight", "LinkText"].map((name) => {
          const probe = document.createElement("span");
          probe.style.cssText = `color: ${name}; forced-color-adjust: none`;
          document.body.append(probe);
          const colour = getComputedStyle(probe).color;
          probe.remove();
          return [name, colour];
        })));
      await typeText(page, "feet\n1\n");
      await questionSaid(page, "What is the high range?");
      await page.waitForSelector(".xterm-rows .xterm-cursor");
      await selectAll(page);
      const drawn = await page.evaluate(() => {
        const cursor = document.querySelector(".xterm-rows .xterm-cursor");
        return {
          terminal: getComputedStyle(document.querySelector(".xterm-scrollable-element"))
            .backgroundColor,
          cursor: getComputedStyle(cursor).backgroundColor,
          selection: getComputedStyle(document.querySelector(".xterm-selection div"))
            .backgroundColor,
        };
      });
      // The system's colours opaque, as the terminal draws them (Chromium's emulated Highlight
      // is a little transparent).
      const opaque = (colour) => `rgb(${colour.match(/[\d.]+/g).slice(0, 3).join(", ")})`;
      assert.deepEqual(drawn, { terminal: opaque(system.Canvas), cursor: opaque(system.CanvasText),
                                selection: opaque(system.Highlight) });
      assert.ok(contrast(system.CanvasText, system.Canvas) >= 3);
      await typeText(page, "abc\n");
      await waitForTitle(page, inactive);
      await page.waitForFunction(() => [...document.querySelectorAll(".xterm-rows span")]
        .some((span) => span.textContent.startsWith("vorla:")));
      const message = await page.$$eval(".xterm-rows span", (spans) => spans
        .filter((span) => span.textContent.startsWith("vorla:"))
        .map((span) => getComputedStyle(span).color));
      assert.deepEqual(message, [opaque(system.LinkText)]);
      // Back to the scheme's own colours once the system no longer forces its own.
      await emulate("none");
      await page.waitForFunction((canvas) => getComputedStyle(document.querySelector(
        ".xterm-scrollable-element")).backgroundColor !== canvas || canvas === "rgb(255, 255, 255)",
      {}, system.Canvas);
      assert.deepEqual(errors, []);
      await context.close();
    });
  }
});

// Where the row of the terminal's cursor is, and the visual viewport, and whether the row is
// all inside it; in the page.
function cursorRowSeen() {
  const terminal = vorla.page.current.terminal;
  const buffer = terminal.buffer.active;
  const screen = document.querySelector(".xterm-screen").getBoundingClientRect();
  const rowHeight = screen.height / terminal.rows;
  const top = screen.top + (buffer.baseY + buffer.cursorY - buffer.viewportY) * rowHeight;
  const view = window.visualViewport;
  const seen = { top, bottom: top + rowHeight, viewTop: view.offsetTop,
                 viewBottom: view.offsetTop + view.height };
  return { ...seen, inside: seen.top >= seen.viewTop && seen.bottom <= seen.viewBottom };
}

// Once the terminal has drawn what it was given, and the page has scrolled.
async function assertCursorRowSeen(page) {
  await page.waitForFunction(`(${cursorRowSeen})().inside`, { timeout: 5000 }).catch(() => {});
  const seen = await page.evaluate(cursorRowSeen);
  assert.ok(seen.inside, JSON.stringify(seen));
}

describe("a window zoomed to 400 %, 320 x 256", () => {
  const opened = sharedPage({ viewport: { width: 320, height: 256 } });

  test("the cursor's row stays in sight as a person types and after a 60-line chart",
       async () => {
    const { page } = opened;
    await questionSaid(page, "What kind of unit would you like to convert?");
    await typeText(page, "feet\n");
    await questionSaid(page, "What is the low range of feet that you would like to convert?");
    await assertCursorRowSeen(page);
    await page.evaluate(() => window.scrollTo(0, 0));
    await typeText(page, "1");
    await assertCursorRowSeen(page);
    await typeText(page, "\n60\n");
    await questionSaid(page, closingPrompt);
    await assertCursorRowSeen(page);
    await typeText(page, "o");
    await assertCursorRowSeen(page);
    await typeText(page, "k\n");
    await waitForTitle(page, inactive);
  });
});

describe("a phone in landscape", onlyChromium, () => {
  const opened = sharedPage({ viewport: { width: 640, height: 360 }, touch: true });

  test("a finger reaches the top and the end of a 5,000-line chart in a tap each, and the " +
       "cursor's row is in sight", async () => {
    const { page } = opened;
    await typeText(page, "feet\n1\n5000\n");
    await questionSaid(page, closingPrompt);
    await assertCursorRowSeen(page);
    const view = () => page.evaluate(() => {
      const buffer = vorla.page.current.terminal.buffer.active;
      return { at: buffer.viewportY, bottom: buffer.baseY,
               first: buffer.getLine(buffer.viewportY).translateToString(true).trimEnd() };
    });
    await page.tap("#scroll-top");
    assert.deepEqual(await view(), { at: 0, bottom: (await view()).bottom,
      first: "This program will create an easy to read conversion chart" });
    await page.tap("#scroll-end");
    const end = await view();
    assert.equal(end.at, end.bottom);
    // End goes back to where the closing word is typed.
    assert.equal(await page.evaluate(() => document.activeElement.className),
                 "xterm-helper-textarea");
    await typeText(page, "ok\n");
    await waitForTitle(page, inactive);
  });
});

// Serves the page's folder over HTTP on a free port of the loopback address, each answer with the
// headers given; stop() ends it, and with it the page's network.
async function servePage(headers) {
  const types = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css",
                  ".svg": "image/svg+xml", ".png": "image/png",
                  ".webmanifest": "application/manifest+json" };
  const server = createServer((request, response) => {
    const path = new URL(request.url, "http://host").pathname;
    const file = join(pageFolder, normalize(path === "/" ? "/index.html" : path));
    let body;
    try {
      if (!file.startsWith(pageFolder) || !statSync(file).isFile()) throw new Error("none");
      body = readFileSync(file);
    } catch {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "Content-Type": types[extname(file)] || "application/octet-stream",
                              "Cache-Control": "no-cache", ...headers });
    response.end(body);
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return {
    origin: `http://127.0.0.1:${server.address().port}`,
    stop: () => new Promise((resolve) => {
      server.close(resolve);
      server.closeAllConnections();
    }),
  };
}

// What doc/webPage.md says that a host's own policy must allow.
const hostPolicy = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; " +
  "style-src 'self' 'unsafe-inline'; worker-src 'self' blob:";

describe("served over HTTP under a host's policy", () => {
  test("it works, is installable, keeps its files, and opens again offline", async () => {
    const server = await servePage({ "Content-Security-Policy": hostPolicy });
    let stopped = false;
    try {
      const { page, context, errors } = await openWatched({ address: `${server.origin}/` });
      const manifest = await page.evaluate(async () => {
        const address = document.querySelector("link[rel=manifest]").href;
        const manifest = await (await fetch(address)).json();
        const icons = await Promise.all(manifest.icons.map(async (icon) => {
          const image = new Image();
          image.src = new URL(icon.src, address).href;
          await image.decode();
          return `${icon.sizes} ${icon.type} ${image.naturalWidth}x${image.naturalHeight}`;
        }));
        return { name: manifest.name, start: new URL(manifest.start_url, address).href,
                 display: manifest.display, icons };
      });
      assert.deepEqual(manifest, {
        name: "vorla", start: `${server.origin}/index.html`, display: "standalone",
        icons: ["any image/svg+xml 128x128", "192x192 image/png 192x192",
                "512x512 image/png 512x512"],
      });
      await typeText(page, "feet\n1\n3\nok\n");
      await waitForTitle(page, inactive);
      const native = await runNative(Buffer.from("feet\n1\n3\nok\n"));
      assert.ok((await savedChart(page)).equals(native.output));
      // The helper that makes memory ready starts under the policy too.
      await page.waitForFunction(() => vorla.page.memory.madeAhead > 0);
      await page.evaluate(() => navigator.serviceWorker.ready);
      assert.deepEqual(await refused(page), []);
      await server.stop();
      stopped = true;
      // Offline: every file from what the service worker kept.
      await page.goto(`${server.origin}/index.html`);
      await waitForTitle(page, running);
      await typeText(page, "m\n1\n2\nok\n");
      await waitForTitle(page, inactive);
      assert.match(await page.$eval("#status", (status) => status.innerText),
                   /it wrote the chart/);
      assert.deepEqual(errors, []);
      await context.close();
    } finally {
      if (!stopped) await server.stop();
    }
  });
});
