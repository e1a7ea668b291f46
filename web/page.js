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
      this.log = document.getElementById("transcript");
      this.said = document.getElementById("said");
      this.current = null;
      // Memory for the runs' output, made ready ahead.
      this.memory = new vorla.ReadyMemory();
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
        this.current.feed.dispose();
        this.current.transcript.dispose();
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
      vorla.scrollByTouch(terminal);
      const feed = new vorla.TerminalFeed(terminal);
      const transcript = new vorla.Transcript(this.log, this.said, scrollback);
      const console = new vorla.PageConsole(feed, transcript, savedLimit,
                                            new vorla.Chunks((bytes) => this.memory.take(bytes)));
      const current = { terminal, fit, feed, transcript, console, run: null };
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

  if (typeof WebAssembly === "object") {
    vorla.page = new Page(WebAssembly.compile(decodeProgram(vorla.programText)));
    vorla.page.start();
  } else {
    document.getElementById("status").textContent =
      "This browser cannot run vorla: it has no WebAssembly.";
  }
})((globalThis.vorla = globalThis.vorla || {}));
