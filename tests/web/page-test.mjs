// The browser build in the system's Chromium, headless, on a phone-sized page (360 × 740 CSS
// pixels at a device pixel ratio of 3): splash, language screen (chosen with the mouse), menu
// (back key by Escape and by the browser's back), a two-seat match with the human seat played
// by taps to the final screen, and a reload that finds the saved profile. On the way: sound
// waits for the first tap, the screen is asked to stay awake, a second page with a German
// browser opens in German, and quitting leaves the page. Screenshots go to the output folder;
// pixels are checked; any console error or failed request fails the test.
//
//   node page-test.mjs PAGE_FOLDER OUTPUT_FOLDER
//   CHROMIUM: the browser to drive (default /usr/bin/chromium)
import fs from "node:fs";
import path from "node:path";

import { PNG } from "pngjs";
import puppeteer from "puppeteer-core";

import { servePage } from "./serve-page.mjs";

const [pageFolder, outputFolder] = process.argv.slice(2);
if (!pageFolder || !outputFolder) {
  console.error("usage: node page-test.mjs PAGE_FOLDER OUTPUT_FOLDER");
  process.exit(2);
}
fs.mkdirSync(outputFolder, { recursive: true });

const viewport = { width: 360, height: 740, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const screenLimitMs = 20000;
const matchLimitMs = 300000;
const pollMs = 25;
// The match runs on a page clock this many times faster than real time (enough for each frame
// to reach the longest frame the engine allows, even at 150 frames a second); the splash and
// the logo before the language screen on one this many times faster.
const matchClockSpeed = 60;
const introClockSpeed = 10;
// What a first run finds in local storage: the fastest game speed, so the match's world runs
// four times as fast (its frames are capped in length, so a faster clock alone cannot do that).
const firstRunSettings = JSON.stringify({ GameSpeed: 2 });
const colourTolerance = 24;
const storageKey = "homeward.settings";

const problems = [];
const figures = { phasesMs: {} };
const startedAt = Date.now();
let phaseStart = startedAt;

// How long each part of the test took, for the figures.
function phase(name) {
  const now = Date.now();
  figures.phasesMs[name] = now - phaseStart;
  phaseStart = now;
}

function fail(message) {
  throw new Error(message);
}

// Installed in the page before the program runs. A page clock that can run faster than real
// time and stays monotonic when its speed changes (the program reads its time from
// performance.now()); a record of the screen wake locks asked for (with a stand-in where the
// browser has no wake lock); and the settings of a first run, when none are stored yet.
function installPageWatch(settingsKey, firstRunSettings) {
  const realNow = performance.now.bind(performance);
  let realBase = realNow();
  let pageBase = realBase;
  let speed = 1;
  performance.now = () => pageBase + (realNow() - realBase) * speed;
  window.homewardTestClockSpeed = (newSpeed) => {
    const now = realNow();
    pageBase = pageBase + (now - realBase) * speed;
    realBase = now;
    speed = newSpeed;
  };

  window.homewardTestWakeLocks = [];
  if ("wakeLock" in navigator) {
    const request = navigator.wakeLock.request.bind(navigator.wakeLock);
    navigator.wakeLock.request = (type) => {
      window.homewardTestWakeLocks.push(type);
      return request(type);
    };
  } else {
    Object.defineProperty(navigator, "wakeLock", { value: {
      request: (type) => {
        window.homewardTestWakeLocks.push(type);
        return Promise.resolve(Object.assign(new EventTarget(), { release: async () => {} }));
      },
    } });
  }

  if (localStorage.getItem(settingsKey) === null) {
    localStorage.setItem(settingsKey, firstRunSettings);
  }
}

// A browser set to another language: what the page reads as the device's language.
function installBrowserLanguage(language) {
  Object.defineProperty(navigator, "language", { get: () => language });
  Object.defineProperty(navigator, "languages", { get: () => [language] });
}

// Runs fn(...args) in the page. Unlike puppeteer's evaluate, this does not count as a person's
// gesture, so the page's autoplay rule sees only the test's taps and clicks.
const sessions = new WeakMap();
async function inPage(page, fn, ...args) {
  if (!sessions.has(page)) {
    sessions.set(page, await page.createCDPSession());
  }
  const { result, exceptionDetails } = await sessions.get(page).send("Runtime.evaluate", {
    expression: `(${fn})(...${JSON.stringify(args)})`, awaitPromise: true, returnByValue: true });
  if (exceptionDetails) {
    fail(`in the page: ${exceptionDetails.exception?.description || exceptionDetails.text}`);
  }
  return result.value;
}

async function probe(page, names = []) {
  return inPage(page, (query) => {
    const canvas = document.getElementById("canvas");
    const answer = Module.ccall("homeward_probe", "string", ["string", "number", "number"],
                                [query, canvas.clientWidth, canvas.clientHeight]);
    return JSON.parse(answer);
  }, names.join("\n"));
}

async function waitFor(page, what, names, test, limitMs = screenLimitMs) {
  const until = Date.now() + limitMs;
  for (;;) {
    const state = await inPage(page, () => typeof Module === "object" && Module.calledRun === true)
      ? await probe(page, names) : null;
    if (state && test(state)) {
      return state;
    }
    if (Date.now() > until) {
      fail(`waited ${limitMs} ms for ${what}; last state: ${JSON.stringify(state)}`);
    }
    await new Promise((resolve) => setTimeout(resolve, pollMs));
  }
}

// Waits for something the page's script can tell, polling.
async function waitInPage(page, what, test, limitMs = screenLimitMs) {
  const until = Date.now() + limitMs;
  for (;;) {
    const value = await inPage(page, test);
    if (value) {
      return value;
    }
    if (Date.now() > until) {
      fail(`waited ${limitMs} ms for ${what}`);
    }
    await new Promise((resolve) => setTimeout(resolve, pollMs));
  }
}

async function shot(page, name) {
  const file = path.join(outputFolder, `${name}.png`);
  await page.screenshot({ path: file });
  return PNG.sync.read(fs.readFileSync(file));
}

// Screenshots until `check` passes on one (it throws while it fails): for pictures fading in.
async function shotWhen(page, name, check, limitMs = screenLimitMs) {
  const until = Date.now() + limitMs;
  for (;;) {
    const png = await shot(page, name);
    try {
      check(png);
      return png;
    } catch (error) {
      if (Date.now() > until) {
        throw error;
      }
    }
  }
}

// The colour at a page point (CSS pixels) of a screenshot taken at the device pixel ratio.
function pixel(png, x, y) {
  const px = Math.round(x * viewport.deviceScaleFactor);
  const py = Math.round(y * viewport.deviceScaleFactor);
  const i = (py * png.width + px) * 4;
  return [png.data[i], png.data[i + 1], png.data[i + 2]];
}

function near(a, b, tolerance = colourTolerance) {
  return a.every((value, i) => Math.abs(value - b[i]) <= tolerance);
}

// The reference canvas is 9:16; a taller page shows black bars above and below it.
function expectLetterboxed(png, name) {
  const canvasHeight = viewport.width * 16 / 9;
  const bar = (viewport.height - canvasHeight) / 2;
  for (const y of [bar / 2, viewport.height - bar / 2]) {
    if (!near(pixel(png, viewport.width / 2, y), [0, 0, 0], 2)) {
      fail(`${name}: no black bar at y ${y}: ${pixel(png, viewport.width / 2, y)}`);
    }
  }
  if (near(pixel(png, viewport.width / 2, viewport.height / 2), [0, 0, 0], 8)) {
    fail(`${name}: the canvas's middle is black`);
  }
}

async function tap(page, point) {
  await page.touchscreen.tap(point[0], point[1]);
}

async function measureFrames(page, durationMs) {
  return inPage(page, (duration) => new Promise((resolve) => {
    const gaps = [];
    let last = null;
    const end = performance.now() + duration;
    function step(time) {
      if (last !== null) {
        gaps.push(time - last);
      }
      last = time;
      if (performance.now() < end) {
        requestAnimationFrame(step);
      } else {
        gaps.sort((a, b) => a - b);
        resolve({ frames: gaps.length, medianMs: gaps[Math.floor(gaps.length / 2)],
                  p95Ms: gaps[Math.floor(gaps.length * 0.95)] });
      }
    }
    requestAnimationFrame(step);
  }), durationMs);
}

// The state of the page's sound (its audio context), or "none" before the program opened one.
async function soundState(page) {
  return inPage(page, () => (typeof Module === "object" && Module.SDL2 && Module.SDL2.audioContext
    ? Module.SDL2.audioContext.state : "none"));
}

async function newPage(browser, { language } = {}) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  if (language) {
    await page.evaluateOnNewDocument(installBrowserLanguage, language);
  }
  await page.evaluateOnNewDocument(installPageWatch, storageKey, firstRunSettings);
  page.on("console", (message) => {
    if (message.type() === "error") {
      problems.push(`console error: ${message.text()}`);
    }
  });
  page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
  page.on("requestfailed", (request) => problems.push(`request failed: ${request.url()}`));
  page.on("response", (response) => {
    if (response.status() >= 400) {
      problems.push(`HTTP ${response.status()}: ${response.url()}`);
    }
  });
  return page;
}

async function setClockSpeed(page, speed) {
  await inPage(page, (newSpeed) => window.homewardTestClockSpeed(newSpeed), speed);
}

// From the splash to the language screen on the faster clock.
async function languageScreen(page, what) {
  await setClockSpeed(page, introClockSpeed);
  const state = await waitFor(page, what, [], (s) => s.scene === "Language" && s.languages.English);
  await setClockSpeed(page, 1);
  return state;
}

async function run(browser, url) {
  const page = await newPage(browser);
  await page.goto(url, { waitUntil: "load" });
  await waitInPage(page, "the first frame",
                   () => performance.getEntriesByName("homeward-first-frame").length > 0);
  figures.firstFrameMs = Math.round(await inPage(page, 
    () => performance.getEntriesByName("homeward-first-frame")[0].startTime));
  figures.downloadBytes = server.bytesSent();

  phase("load");
  // Splash: the sunset picture fills the canvas between the bars. Nobody has touched the page
  // yet, so its sound may not start (the browsers' autoplay rule).
  await waitFor(page, "the splash", [], (s) => s.scene === "Splash");
  await shotWhen(page, "web-splash", (png) => expectLetterboxed(png, "splash"));
  await waitInPage(page, "the page's sound", () => typeof Module === "object" && Module.SDL2 &&
                   Module.SDL2.audioContext !== undefined);
  figures.soundBeforeTap = await soundState(page);
  if (figures.soundBeforeTap !== "suspended") {
    fail(`the sound is ${figures.soundBeforeTap} before the first tap`);
  }

  phase("splash");
  // Language screen: English chosen with the mouse.
  const language = await languageScreen(page, "the language screen");
  if (language.language !== "English") {
    fail(`an English browser shows the language screen in ${language.language}`);
  }
  expectLetterboxed(await shot(page, "web-language"), "language screen");
  await page.mouse.click(language.languages.English[0], language.languages.English[1]);
  // The first tap starts the sound; the screen was asked to stay awake from the splash on.
  await waitInPage(page, "the sound after the first tap",
                   () => Module.SDL2.audioContext.state === "running");
  figures.soundAfterTap = await soundState(page);
  figures.wakeLocks = await inPage(page, () => window.homewardTestWakeLocks);
  if (!figures.wakeLocks.includes("screen")) {
    fail("the page did not ask to keep the screen awake");
  }

  phase("language");
  // Menu: Escape brings the quit prompt, the browser's back takes it away again.
  const menu = await waitFor(page, "the menu", ["PlayButton"],
                             (s) => s.scene === "Menu" && s.points.PlayButton);
  const menuShot = await shot(page, "web-menu");
  expectLetterboxed(menuShot, "menu");
  await page.keyboard.press("Escape");
  await waitFor(page, "the quit prompt after Escape", ["QuitPanel"], (s) => s.points.QuitPanel);
  const prompt = await shot(page, "web-quit-prompt");
  // Near the top of the canvas, below the upper bar.
  const [mx, my] = [viewport.width / 2, 70];
  if (near(pixel(prompt, mx, my), pixel(menuShot, mx, my), 6)) {
    fail("the quit prompt does not dim the menu");
  }
  await inPage(page, () => history.back());
  await waitFor(page, "the quit prompt gone after the browser's back", ["QuitPanel"],
                (s) => !s.points.QuitPanel);

  phase("menu");
  // The first Play opens the editor of the first profile; saving it seats one human, one bot.
  await tap(page, menu.points.PlayButton);
  const editor = await waitFor(page, "the profile editor", ["SaveButton"], (s) => s.points.SaveButton);
  await tap(page, editor.points.SaveButton);
  const seats = await waitFor(page, "the seats", ["StartButton"], (s) => s.points.StartButton);
  await shot(page, "web-seats");
  await tap(page, seats.points.StartButton);

  phase("editor and seats");
  // The colour wheel: Play spins it; frames are timed while it turns.
  const wheel = await waitFor(page, "the colour wheel", ["PlayButton", "Wheel"],
                              (s) => s.scene === "Game" && s.points.PlayButton && s.points.Wheel);
  expectLetterboxed(await shot(page, "web-wheel"), "wheel");
  await tap(page, wheel.points.PlayButton);
  figures.wheelSpinFrames = await measureFrames(page, 2000);

  phase("wheel");
  // The match, the human seat played by taps, on a faster clock, on a page of half the width
  // and height at one device pixel per page pixel, so that Chromium's software renderer keeps
  // up (the full-sized page is checked before and after).
  await page.setViewport({ ...viewport, width: viewport.width / 2, height: viewport.height / 2,
                           deviceScaleFactor: 1 });
  await setClockSpeed(page, matchClockSpeed);
  let humanTaps = 0;
  const until = Date.now() + matchLimitMs;
  const matchStart = { real: Date.now(), ...(await probe(page)) };
  for (;;) {
    const state = await probe(page, ["FinalScreen"]);
    if (state.points.FinalScreen) {
      const seconds = (Date.now() - matchStart.real) / 1000;
      figures.match = { seconds, gameSeconds: state.time - matchStart.time,
                        framesPerSecond: (state.frames - matchStart.frames) / seconds };
      break;
    }
    if (Date.now() > until) {
      await shot(page, "web-match-unfinished");
      fail(`no final screen after ${matchLimitMs} ms (${humanTaps} human taps)`);
    }
    if (state.humanTap) {
      await tap(page, state.humanTap);
      humanTaps += 1;
    }
    await new Promise((resolve) => setTimeout(resolve, pollMs));
  }
  await setClockSpeed(page, 1);
  await page.setViewport(viewport);
  figures.humanTaps = humanTaps;
  if (humanTaps < 10) {
    fail(`the human seat hardly played: ${humanTaps} taps`);
  }
  await shotWhen(page, "web-final", (png) => expectLetterboxed(png, "final screen"));

  phase("match and final");
  // A reload keeps the settings: Play goes straight to the seats, not to the editor.
  const stored = await inPage(page, (key) => localStorage.getItem(key), storageKey);
  if (!stored || stored === firstRunSettings) {
    fail(`the settings in local storage are not the game's: ${stored}`);
  }
  await page.reload({ waitUntil: "load" });
  const language2 = await languageScreen(page, "the language screen after the reload");
  await tap(page, language2.languages.English);
  const menu2 = await waitFor(page, "the menu after the reload", ["PlayButton"],
                              (s) => s.scene === "Menu" && s.points.PlayButton);
  await tap(page, menu2.points.PlayButton);
  await waitFor(page, "the seats after the reload", ["StartButton", "SaveButton"],
                (s) => s.points.StartButton && !s.points.SaveButton);
  phase("reload");
  await page.close();
}

// A German browser, on its first run: the program takes the device's language from it.
async function runInGerman(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await newPage(context, { language: "de-DE" });
  await page.goto(url, { waitUntil: "load" });
  const language = await languageScreen(page, "the language screen in a German browser");
  await shot(page, "web-language-german");
  if (language.language !== "German") {
    fail(`a German browser shows the language screen in ${language.language}`);
  }
  await context.close();
  phase("German browser");
}

// Quitting from the menu leaves the page for the one before it, as a page cannot end itself.
async function runQuitting(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await newPage(context);
  const before = `${url}?before`;
  await page.goto(before, { waitUntil: "load" });
  await page.goto(url, { waitUntil: "load" });
  const language = await languageScreen(page, "the language screen before quitting");
  await page.mouse.click(language.languages.English[0], language.languages.English[1]);
  await waitFor(page, "the menu before quitting", ["PlayButton"],
                (s) => s.scene === "Menu" && s.points.PlayButton);
  await page.keyboard.press("Escape");
  const prompt = await waitFor(page, "the quit prompt's yes", ["YesButton"],
                               (s) => s.points.YesButton);
  await tap(page, prompt.points.YesButton);
  const deadline = Date.now() + screenLimitMs;
  while (page.url() !== before) {
    if (Date.now() > deadline) {
      fail(`quitting left the page at ${page.url()}, not on the page before it`);
    }
    await new Promise((resolve) => setTimeout(resolve, pollMs));
  }
  await context.close();
  phase("quitting");
}

const server = await servePage(pageFolder);
phase("start");
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
  headless: true,
  // Chromium's sandbox cannot run as root (as in a CI container), so only then is it off; the
  // page is our own, served on 127.0.0.1.
  args: [...(process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : []),
         "--enable-unsafe-swiftshader",
         // Frames as fast as they can be drawn, not at the display's rate: the match's world
         // moves on with each frame.
         "--disable-frame-rate-limit", "--disable-gpu-vsync"],
});
let failure = null;
try {
  const url = `http://127.0.0.1:${server.address().port}/`;
  await run(browser, url);
  await runInGerman(browser, url);
  await runQuitting(browser, url);
} catch (error) {
  failure = error;
} finally {
  await browser.close();
  server.close();
}
console.log(`web-test figures: ${JSON.stringify(figures)}`);
for (const problem of problems) {
  console.error(`web-test: ${problem}`);
}
if (failure) {
  console.error(`web-test: FAILED: ${failure.message}`);
}
process.exit(failure || problems.length > 0 ? 1 : 0);
