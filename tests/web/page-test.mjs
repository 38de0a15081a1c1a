// The browser build in the system's Chromium, headless, on a phone-sized page (360 × 740 CSS
// pixels at a device pixel ratio of 3): splash, language screen (chosen with the mouse), menu
// (back key by Escape and by the browser's back), a two-seat match with the human seat played
// by taps to the final screen, and a reload that finds the saved profile. Screenshots go to the
// output folder; pixels are checked; any console error or failed request fails the test.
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
const matchLimitMs = 420000;
// The match runs on a page clock this many times faster than real time.
const matchClockSpeed = 20;
const colourTolerance = 24;

const problems = [];
const figures = {};

function fail(message) {
  throw new Error(message);
}

// A page clock that can run faster than real time and stays monotonic when its speed changes:
// the program reads its time from performance.now().
function installPageClock() {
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
}

async function probe(page, names = []) {
  return page.evaluate((query) => {
    const canvas = document.getElementById("canvas");
    const answer = Module.ccall("homeward_probe", "string", ["string", "number", "number"],
                                [query, canvas.clientWidth, canvas.clientHeight]);
    return JSON.parse(answer);
  }, names.join("\n"));
}

async function waitFor(page, what, names, test, limitMs = screenLimitMs) {
  const until = Date.now() + limitMs;
  for (;;) {
    const state = await page.evaluate(() => typeof Module === "object" && Module.calledRun === true)
      ? await probe(page, names) : null;
    if (state && test(state)) {
      return state;
    }
    if (Date.now() > until) {
      fail(`waited ${limitMs} ms for ${what}; last state: ${JSON.stringify(state)}`);
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

async function shot(page, name) {
  const file = path.join(outputFolder, `${name}.png`);
  await page.screenshot({ path: file });
  return PNG.sync.read(fs.readFileSync(file));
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
  return page.evaluate((duration) => new Promise((resolve) => {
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

async function run(browser, url) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  await page.evaluateOnNewDocument(installPageClock);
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

  await page.goto(url, { waitUntil: "load" });
  await page.waitForFunction(() => performance.getEntriesByName("homeward-first-frame").length > 0,
                             { timeout: screenLimitMs });
  figures.firstFrameMs = Math.round(await page.evaluate(
    () => performance.getEntriesByName("homeward-first-frame")[0].startTime));
  figures.downloadBytes = server.bytesSent();

  // Splash: the sunset picture fills the canvas between the bars.
  await waitFor(page, "the splash", [], (s) => s.scene === "Splash");
  await new Promise((resolve) => setTimeout(resolve, 1500));
  const splash = await shot(page, "web-splash");
  expectLetterboxed(splash, "splash");

  // Language screen: English chosen with the mouse.
  const language = await waitFor(page, "the language screen", [],
                                 (s) => s.scene === "Language" && s.languages.English);
  expectLetterboxed(await shot(page, "web-language"), "language screen");
  await page.mouse.click(language.languages.English[0], language.languages.English[1]);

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
  await page.evaluate(() => history.back());
  await waitFor(page, "the quit prompt gone after the browser's back", ["QuitPanel"],
                (s) => !s.points.QuitPanel);

  // The first Play opens the editor of the first profile; saving it seats one human, one bot.
  await tap(page, menu.points.PlayButton);
  const editor = await waitFor(page, "the profile editor", ["SaveButton"], (s) => s.points.SaveButton);
  await tap(page, editor.points.SaveButton);
  const seats = await waitFor(page, "the seats", ["StartButton"], (s) => s.points.StartButton);
  await shot(page, "web-seats");
  await tap(page, seats.points.StartButton);

  // The colour wheel: Play spins it; frames are timed while it turns.
  const wheel = await waitFor(page, "the colour wheel", ["PlayButton", "Wheel"],
                              (s) => s.scene === "Game" && s.points.PlayButton && s.points.Wheel);
  expectLetterboxed(await shot(page, "web-wheel"), "wheel");
  await tap(page, wheel.points.PlayButton);
  figures.wheelSpinFrames = await measureFrames(page, 2000);

  // The match, the human seat played by taps, on a faster clock and at one device pixel per
  // page pixel, so that Chromium's software renderer keeps up.
  await page.setViewport({ ...viewport, deviceScaleFactor: 1 });
  await page.evaluate((speed) => window.homewardTestClockSpeed(speed), matchClockSpeed);
  let humanTaps = 0;
  const until = Date.now() + matchLimitMs;
  for (;;) {
    const state = await probe(page, ["FinalScreen"]);
    if (state.points.FinalScreen) {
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
    await new Promise((resolve) => setTimeout(resolve, 150));
  }
  await page.evaluate(() => window.homewardTestClockSpeed(1));
  await page.setViewport(viewport);
  figures.humanTaps = humanTaps;
  if (humanTaps < 10) {
    fail(`the human seat hardly played: ${humanTaps} taps`);
  }
  await new Promise((resolve) => setTimeout(resolve, 1500));
  expectLetterboxed(await shot(page, "web-final"), "final screen");

  // A reload keeps the settings: Play goes straight to the seats, not to the editor.
  const stored = await page.evaluate(() => localStorage.getItem("homeward.settings"));
  if (!stored) {
    fail("nothing kept in local storage");
  }
  await page.reload({ waitUntil: "load" });
  const language2 = await waitFor(page, "the language screen after the reload", [],
                                  (s) => s.scene === "Language" && s.languages.English);
  await tap(page, language2.languages.English);
  const menu2 = await waitFor(page, "the menu after the reload", ["PlayButton"],
                              (s) => s.scene === "Menu" && s.points.PlayButton);
  await tap(page, menu2.points.PlayButton);
  await waitFor(page, "the seats after the reload", ["StartButton", "SaveButton"],
                (s) => s.points.StartButton && !s.points.SaveButton);
  await page.close();
}

const server = await servePage(pageFolder);
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
  headless: true,
  // Root in a container cannot use Chromium's sandbox; the page is our own, served locally.
  args: ["--no-sandbox", "--enable-unsafe-swiftshader"],
});
let failure = null;
try {
  await run(browser, `http://127.0.0.1:${server.address().port}/`);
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
