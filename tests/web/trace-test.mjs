// One seed gives one match on every build: the desktop program's trace of seeded bot matches
// equals the browser build's, run under node.
//
//   node trace-test.mjs DESKTOP_PROGRAM PAGE_FOLDER OUTPUT_FOLDER
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const [desktopProgram, pageFolder, outputFolder] = process.argv.slice(2);
const simulation = ["--simulate", "50", "--seed", "7"];
fs.mkdirSync(outputFolder, { recursive: true });
const desktopTrace = path.resolve(outputFolder, "trace-desktop.jsonl");
const browserTrace = path.resolve(outputFolder, "trace-browser.jsonl");

function run(command, args, cwd = undefined) {
  const result = spawnSync(command, args, { cwd, stdio: ["ignore", "ignore", "inherit"] });
  if (result.status !== 0) {
    console.error(`trace-test: ${command} ${args.join(" ")} failed (${result.status})`);
    process.exit(1);
  }
}

run(desktopProgram, [...simulation, "--trace", desktopTrace]);
const runner = path.join(path.dirname(fileURLToPath(import.meta.url)), "run-under-node.cjs");
// The program's packed assets are found beside the working folder. Its routines hand over by
// wasm tail calls, which node before 20 runs only behind this flag (later ones accept it).
run(process.execPath, ["--experimental-wasm-return_call", runner, ".", browserTrace, ...simulation],
    pageFolder);
const desktop = fs.readFileSync(desktopTrace, "utf8");
const browser = fs.existsSync(browserTrace) ? fs.readFileSync(browserTrace, "utf8") : "";
const events = desktop.split("\n").filter((line) => line.length > 0).length;
if (events < 1000 || desktop !== browser) {
  console.error(`trace-test: the traces differ or are too short (${events} desktop events): ` +
                `compare ${desktopTrace} and ${browserTrace}`);
  process.exit(1);
}
console.log(`trace-test: desktop and browser builds give the same ${events} trace events`);
