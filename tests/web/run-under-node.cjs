// Runs the browser build's program under node with a trace file, and copies the trace out of
// the program's in-memory files:  node run-under-node.cjs PAGE_FOLDER TRACE_FILE ARGUMENTS...
const fs = require("node:fs");
const path = require("node:path");

const [pageFolder, traceFile, ...programArguments] = process.argv.slice(2);
const program = path.resolve(pageFolder, "homeward.js");
process.argv = [process.argv[0], program, ...programArguments, "--trace", "/trace.txt"];
// This Emscripten fetches its .wasm by URL whenever fetch exists; under node it reads the file.
globalThis.fetch = undefined;
const instance = require(program);
instance.postRun.push(() => fs.writeFileSync(traceFile, instance.FS.readFile("/trace.txt")));
