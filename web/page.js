// The page: a terminal in which vorla runs, a button that saves the chart vorla wrote and one
// that starts a new dialogue, and the dialogue as text for screen readers. Each run gets a
// terminal, a console and an instance of the program of its own, so that a new run starts clean
// whatever the last one was doing.
"use strict";
(function (vorla) {
  // How much of a chart is kept for saving: over a million lines of most units.
  const savedLimit = 64 * 1024 * 1024;
  const savedLimitText = "64 MiB";
  // How many lines the terminal keeps above its screen.
  const scrollback = 10000;
  const chartFileName = "vorla-chart.txt";
  const terminalFonts =
    'ui-monospace, "DejaVu Sans Mono", Menlo, Consolas, "Liberation Mono", monospace';
  // The terminal's font size, in rem: the browser's font size, which a person may have set
  // larger, reaches the terminal too. A phone's narrow screen takes a smaller one.
  const terminalFontSize = () => (window.innerWidth < 600 ? 13 : 15) / 16 *
    parseFloat(getComputedStyle(document.documentElement).fontSize);
  // The questions that ask for a number, as the program asks them (the unit, which may be long,
  // in the first): an on-screen keyboard may then offer its digits.
  const numberQuestion = /^What is the (low range of |high range\?$)/;
  // Apple's touch keyboards for decimals have no minus sign, and no way back to the letters: a
  // number below zero could not be typed there.
  const appleTouch = /iPhone|iPad|iPod|Mac/.test(navigator.platform) && navigator.maxTouchPoints > 1;
  // The page is ready to be read: loaded, and a moment more, so that a screen reader has the
  // live region before anything is said in it.
  const readyToRead = new Promise((resolve) => {
    const soon = () => setTimeout(resolve, 500);
    if (document.readyState === "complete") soon();
    else window.addEventListener("load", soon, { once: true });
  });

  function decodeProgram(text) {
    const binary = atob(text);
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
    return bytes;
  }

  class Page {
    // module: a promise of the compiled program.
    constructor(module) {
      this.module = module;
      this.place = document.getElementById("terminal");
      this.status = document.getElementById("status");
      this.saveButton = document.getElementById("save-chart");
      this.againButton = document.getElementById("run-again");
      this.log = document.getElementById("transcript");
      this.said = document.getElementById("said");
      this.topButton = document.getElementById("scroll-top");
      this.endButton = document.getElementById("scroll-end");
      this.current = null;
      // Memory for the runs' output, made ready ahead.
      this.memory = new vorla.ReadyMemory();
      this.saveButton.addEventListener("click", () => this.save());
      this.againButton.addEventListener("click", () => this.start());
      this.topButton.addEventListener("click", () => this.current?.terminal.scrollToTop());
      // At the end, the terminal has the focus again: what is typed next goes to vorla.
      this.endButton.addEventListener("click", () => {
        this.current?.terminal.scrollToBottom();
        this.current?.terminal.focus();
      });
      vorla.onTerminalThemeChange(() => {
        if (this.current) this.current.terminal.options.theme = vorla.terminalTheme();
      });
      // What is printed is the dialogue's text as the log has it, all of it.
      window.addEventListener("beforeprint", () => this.current?.transcript.show());
      let resizePlanned = false;
      window.addEventListener("resize", () => {
        if (resizePlanned) return;
        resizePlanned = true;
        requestAnimationFrame(() => {
          resizePlanned = false;
          if (!this.current) return;
          // The terminal's font follows the width and the browser's font size as they are now.
          const fontSize = terminalFontSize();
          if (this.current.terminal.options.fontSize !== fontSize) {
            this.current.terminal.options.fontSize = fontSize;
          }
          this.current.fit.fit();
        });
      });
    }

    // A new run: its terminal at once, so that whatever is typed is kept, and the program
    // once it has been compiled.
    start() {
      if (this.current) {
        if (this.current.run) this.current.run.stop();
        this.current.feed.dispose();
        this.current.transcript.dispose();
        this.current.stopKeepingInView();
        this.current.terminal.dispose();
      }
      const terminal = new Terminal({
        scrollback,
        convertEol: true,
        fontFamily: terminalFonts,
        fontSize: terminalFontSize(),
        theme: vorla.terminalTheme(),
      });
      const fit = new FitAddon.FitAddon();
      terminal.loadAddon(fit);
      terminal.open(this.place);
      fit.fit();
      vorla.scrollByTouch(terminal);
      const feed = new vorla.TerminalFeed(terminal);
      const transcript = new vorla.Transcript(this.log, this.said, scrollback, {
        ready: readyToRead,
        onQuestion: (question) => {
          terminal.textarea.inputMode = numberQuestion.test(question) && !appleTouch ?
            "decimal" : "text";
        },
      });
      const console = new vorla.PageConsole(feed, transcript, savedLimit,
                                            new vorla.Chunks((bytes) => this.memory.take(bytes)));
      const current = { terminal, fit, feed, transcript, console, run: null,
                        stopKeepingInView: vorla.keepCursorInView(terminal) };
      const editor = new vorla.LineEditor(terminal, feed, {
        line: (text) => console.typedLine(text),
        end: () => console.typedLine(null),
        interrupt: () => (current.run ? current.run.stop() : this.ended(current, { status: null })),
      });
      current.editor = editor;
      console.editor = editor;
      this.current = current;
      console.onCutShort = () => this.say(this.runningText() + " " + this.cutShortText());
      terminal.onData((data) => editor.take(data));
      // Some on-screen keyboards give Enter as a line break put into the terminal's input
      // element, which xterm.js leaves alone.
      terminal.textarea.addEventListener("input", (event) => {
        if (event.inputType === "insertLineBreak") editor.take("\r");
      });
      // And some give Backspace only as the input element's own editing, with no key code that
      // xterm.js would take: it rubs out here too. A Backspace key that the terminal takes sends
      // no such event, as the terminal keeps the key's own doing from the input element; nor is
      // Backspace within a word an input method is composing taken here.
      terminal.textarea.addEventListener("beforeinput", (event) => {
        if (event.inputType !== "deleteContentBackward" || event.isComposing) return;
        event.preventDefault();
        editor.take("\x7f");
      });
      terminal.attachCustomKeyEventHandler((event) => this.key(terminal, event));

      document.title = "vorla";
      this.say(this.runningText());
      terminal.focus();
      this.module.then((module) => {
        if (this.current !== current || editor.stopped) return;
        current.run = new vorla.ProgramRun(module, console);
        return current.run.run().then((status) => this.ended(current, { status }));
      }).catch((error) => this.ended(current, { error }));
    }

    // Keys the page keeps from the terminal: Tab moves on to the buttons; Ctrl+C with text
    // selected copies it and Ctrl+V pastes (the browser's own), and so do Ctrl+Shift+C and
    // Ctrl+Shift+V as in a terminal, whatever the case of the letter (Caps Lock); Page Up,
    // Page Down and Ctrl+Home or Ctrl+End scroll through what the terminal keeps.
    key(terminal, event) {
      if (event.key === "Tab" && !event.ctrlKey && !event.altKey && !event.metaKey) return false;
      const command = (event.ctrlKey || event.metaKey) && !event.altKey;
      const letter = event.key.toLowerCase();
      if (command && letter === "c" && (event.shiftKey || terminal.hasSelection())) {
        // The browser copies on Ctrl+C of itself, and the terminal gives it the selection;
        // Ctrl+Shift+C it has to be asked for. Without a selection that copies nothing.
        if (event.shiftKey) {
          event.preventDefault();
          if (event.type === "keydown" && terminal.hasSelection()) document.execCommand("copy");
        }
        return false;
      }
      if (command && letter === "v") return false;
      const scrolls = {
        PageUp: () => terminal.scrollPages(-1),
        PageDown: () => terminal.scrollPages(1),
        Home: () => terminal.scrollToTop(),
        End: () => terminal.scrollToBottom(),
      };
      const scroll = scrolls[event.key];
      const withCtrl = event.key === "Home" || event.key === "End";
      if (scroll && !event.altKey && !event.metaKey && event.ctrlKey === withCtrl) {
        if (event.type === "keydown") scroll();
        event.preventDefault();
        return false;
      }
      return true;
    }

    // The run has ended: with its exit status, stopped (a status of null), or on an error of
    // the page's own.
    ended(current, { status, error }) {
      current.editor.stopped = true;
      current.terminal.options.disableStdin = true;
      // No cursor where nothing can be typed any more.
      current.feed.write("\x1b[?25l");
      if (error) window.console.error(error);
      current.feed.whenBacklogAtMost(0).then(() => {
        if (this.current !== current) return;
        let text = error ? `vorla stopped on an error of its own: ${error}.` :
          this.endText(status, current.console.lastMessage);
        text += " Save chart downloads what it wrote; Run again starts anew.";
        if (current.console.cutShort()) text += " " + this.cutShortText();
        document.title = "(Inactive vorla)";
        this.say(text);
        // The transcript's last lines once the status line has been shown.
        setTimeout(() => current.transcript.show(), 0);
      });
    }

    // How vorla ended, as its exit status and its last message tell.
    endText(status, message) {
      if (status === null) return "vorla was stopped with Ctrl+C.";
      const how = {
        0: "vorla has ended: it wrote the chart",
        1: message.startsWith("vorla: the input ended") ?
          "vorla has ended without a chart: the input ended before an answer" :
          "vorla has ended without a chart: an answer was wrong",
        2: "vorla has ended in trouble",
      }[status] || "vorla has ended";
      return `${how} (exit status ${status}).`;
    }

    runningText() {
      return "vorla is running: answer its questions in the terminal (Tab goes on to the buttons).";
    }

    cutShortText() {
      return `The chart is longer than ${savedLimitText}: ` +
        `Save chart keeps its first ${savedLimitText}.`;
    }

    say(text) {
      this.status.textContent = text;
    }

    save() {
      if (!this.current) return;
      const address = URL.createObjectURL(this.current.console.chart());
      const link = document.createElement("a");
      link.href = address;
      link.download = chartFileName;
      document.body.append(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(address), 60000);
      // What is typed next goes to vorla again.
      this.current.terminal.focus();
    }
  }

  // Served over HTTP, the page keeps its files for when there is no network (serviceWorker.js);
  // opened from disk, it has them anyway.
  if ("serviceWorker" in navigator && /^https?:$/.test(location.protocol)) {
    navigator.serviceWorker.register("serviceWorker.js").catch((error) =>
      window.console.warn(`vorla's page works, but will not keep its files offline: ${error}`));
  }

  if (typeof WebAssembly === "object") {
    vorla.page = new Page(WebAssembly.compile(decodeProgram(vorla.programText)));
    vorla.page.start();
  } else {
    document.getElementById("status").textContent =
      "This browser cannot run vorla: it has no WebAssembly.";
  }
})((globalThis.vorla = globalThis.vorla || {}));
