// The terminal's colours, which xterm.js draws itself rather than taking them from the page's
// style: the page's own in light and in dark, and, where the system forces its colours (Windows'
// contrast themes), the system's, read from the browser as the page shows them at the time. Every
// part that sets off something drawn, the scroll bar's thumb and the selection against the
// terminal's background, has a contrast of 3:1 at least; text on a selection, 4.5:1.
"use strict";
(function (vorla) {
  const themes = {
    light: {
      background: "#ffffff", foreground: "#1d1f21", cursor: "#1d1f21", cursorAccent: "#ffffff",
      selectionBackground: "#3d6fb8", selectionForeground: "#ffffff",
      selectionInactiveBackground: "#3d6fb8",
      scrollbarSliderBackground: "#767b83", scrollbarSliderHoverBackground: "#5c6067",
      scrollbarSliderActiveBackground: "#45484e",
      red: "#b3261e", brightRed: "#b3261e",
    },
    dark: {
      background: "#16181b", foreground: "#e3e5e8", cursor: "#e3e5e8", cursorAccent: "#16181b",
      selectionBackground: "#8fb4ee", selectionForeground: "#0e0f11",
      selectionInactiveBackground: "#8fb4ee",
      scrollbarSliderBackground: "#7d838c", scrollbarSliderHoverBackground: "#979ca4",
      scrollbarSliderActiveBackground: "#b1b5bb",
      red: "#ff7b72", brightRed: "#ff7b72",
    },
  };

  const darkScheme = window.matchMedia("(prefers-color-scheme: dark)");
  const forcedColours = window.matchMedia("(forced-colors: active)");

  // A colour of the system's (Canvas, Highlight...) as the browser shows it now, as #rrggbb.
  function systemColour(name) {
    const probe = document.createElement("span");
    probe.style.color = name;
    // The probe keeps the colour it is given, which forced colours would take from it.
    probe.style.forcedColorAdjust = "none";
    document.body.append(probe);
    const [red, green, blue] = getComputedStyle(probe).color.match(/[\d.]+/g).map(Number);
    probe.remove();
    return "#" + [red, green, blue].map((part) => Math.round(part).toString(16).padStart(2, "0"))
      .join("");
  }

  // The system's colours for the terminal: text in CanvasText on Canvas, the cursor in the
  // text's colour, the selection as the system selects (Highlight, HighlightText), the scroll
  // bar's thumb as the system draws a control's edge, and the program's messages in LinkText,
  // the one other colour that the system sets to stand out from text on Canvas.
  function systemTheme() {
    const [canvas, text, highlight, highlightText, border, marked] =
      ["Canvas", "CanvasText", "Highlight", "HighlightText", "ButtonBorder", "LinkText"]
        .map(systemColour);
    return {
      background: canvas, foreground: text, cursor: text, cursorAccent: canvas,
      selectionBackground: highlight, selectionForeground: highlightText,
      selectionInactiveBackground: highlight,
      scrollbarSliderBackground: border, scrollbarSliderHoverBackground: text,
      scrollbarSliderActiveBackground: text,
      red: marked, brightRed: marked,
    };
  }

  function terminalTheme() {
    if (forcedColours.matches) return systemTheme();
    return darkScheme.matches ? themes.dark : themes.light;
  }

  // Calls changed() whenever the theme would change: the scheme, or forced colours on or off.
  function onTerminalThemeChange(changed) {
    darkScheme.addEventListener("change", changed);
    forcedColours.addEventListener("change", changed);
  }

  vorla.terminalTheme = terminalTheme;
  vorla.onTerminalThemeChange = onTerminalThemeChange;
})((globalThis.vorla = globalThis.vorla || {}));
