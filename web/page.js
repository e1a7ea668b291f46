// The page: a terminal in which vorla runs, a button that saves the chart vorla wrote and one
// that starts a new dialogue. Each run gets a terminal, a console and an instance of the
// program of its own, so that a new run starts clean whatever the last one was doing.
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

  const themes = {
    light: {
      background: "#ffffff", foreground: "#1d1f21", cursor: "#1d1f21",
      selectionBackground: "#b4d5fe", red: "#b3261e", brightRed: "#b3261e",
    },
    dark: {
      background: "#16181b", foreground: "#e3e5e8", cursor: "#e3e5e8",
      selectionBackground: "#3a4d6b", red: "#ff7b72", brightRed: "#ff7b72",
    },
  };
  const darkScheme = window.matchMedia("(prefers-color-scheme: dark)");
  const theme = () => (darkScheme.matches ? themes.dark : themes.light);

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
      this.current = null;
      this.saveButton.addEventListener("click", () => this.save());
      this.againButton.addEventListener("click", () => this.start());
      darkScheme.addEventListener("change", () => {
        if (this.current) this.current.terminal.options.theme = theme();
      });
      let resizePlanned = false;
      window.addEventListener("resize", () => {
        if (resizePlanned) return;
        resizePlanned = true;
        requestAnimationFrame(() => {
          resizePlanned = false;
          if (this.current) this.current.fit.fit();
        });
      });
    }

    // A new run: its terminal at once, so that whatever is typed is kept, and the program
    // once it has been compiled.
    start() {
      if (this.current) {
        if (this.current.run) this.current.run.stop();
        this.current.terminal.dispose();
      }
      const terminal = new Terminal({
        scrollback,
        convertEol: true,
        fontFamily: terminalFonts,
        fontSize: window.innerWidth < 600 ? 13 : 15,
        theme: theme(),
      });
      const fit = new FitAddon.FitAddon();
      terminal.loadAddon(fit);
      terminal.open(this.place);
      fit.fit();
      const feed = new vorla.TerminalFeed(terminal);
      const console = new vorla.PageConsole(feed, savedLimit);
      const current = { terminal, fit, feed, console, run: null };
      const editor = new vorla.LineEditor(terminal, feed, {
        line: (text) => console.typedLine(text),
        end: () => console.typedLine(null),
        interrupt: () => (current.run ? current.run.stop() : this.ended(current, "stopped")),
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
      terminal.attachCustomKeyEventHandler((event) => this.key(terminal, event));

      document.title = "vorla";
      this.say(this.runningText());
      terminal.focus();
      this.module.then((module) => {
        if (this.current !== current || editor.stopped) return;
        current.run = new vorla.ProgramRun(module, console);
        return current.run.run().then(
          (status) => this.ended(current, status === null ? "stopped" : "ended"));
      }).catch((error) => this.ended(current, "failed", error));
    }

    // Keys the page keeps from the terminal: Tab moves on to the buttons, Ctrl+C with text
    // selected copies it and Ctrl+V pastes (the browser's own), and Page Up, Page Down and
    // Ctrl+Home or Ctrl+End scroll through what the terminal keeps.
    key(terminal, event) {
      const command = (event.ctrlKey || event.metaKey) && !event.altKey && !event.shiftKey;
      if (event.key === "Tab" && !event.ctrlKey && !event.altKey && !event.metaKey) return false;
      if (command && event.key === "c" && terminal.hasSelection()) return false;
      // Ctrl+V, or Ctrl+Shift+V as in a terminal.
      const paste = (event.ctrlKey || event.metaKey) && !event.altKey;
      if (paste && event.key.toLowerCase() === "v") return false;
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

    ended(current, how, error) {
      current.editor.stopped = true;
      current.terminal.options.disableStdin = true;
      // No cursor where nothing can be typed any more.
      current.feed.write("\x1b[?25l");
      if (error) window.console.error(error);
      current.feed.whenBacklogAtMost(0).then(() => {
        if (this.current !== current) return;
        document.title = "(Inactive vorla)";
        const texts = {
          ended: "vorla has ended.",
          stopped: "vorla was stopped with Ctrl+C.",
          failed: `vorla stopped on an error of its own: ${error}.`,
        };
        let text = texts[how] + " Save chart downloads what it wrote; Run again starts anew.";
        if (current.console.cutShort()) text += " " + this.cutShortText();
        this.say(text);
      });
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
    }
  }

  if (typeof WebAssembly === "object") {
    new Page(WebAssembly.compile(decodeProgram(vorla.programText))).start();
  } else {
    document.getElementById("status").textContent =
      "This browser cannot run vorla: it has no WebAssembly.";
  }
})((globalThis.vorla = globalThis.vorla || {}));
