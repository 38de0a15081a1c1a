// A static file server for the built page, on 127.0.0.1 only and a free port, answering with
// gzip where the browser takes it (as a real server would), and counting the bytes it sent.
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import zlib from "node:zlib";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".svg": "image/svg+xml",
};

export function servePage(folder) {
  const root = path.resolve(folder);
  // Compressed before the first request, so the page's load time does not include this server's
  // own work.
  const compressed = new Map();
  for (const name of fs.readdirSync(root)) {
    const file = path.join(root, name);
    if (fs.statSync(file).isFile()) {
      compressed.set(file, zlib.gzipSync(fs.readFileSync(file), { level: 9 }));
    }
  }
  let sent = 0;
  const server = http.createServer((request, response) => {
    const urlPath = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    const file = path.resolve(root, "." + (urlPath === "/" ? "/index.html" : urlPath));
    // Only files inside the page's folder.
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    let body = fs.readFileSync(file);
    const headers = { "Content-Type": types[path.extname(file)] || "application/octet-stream",
                      "Cache-Control": "no-cache" };
    if (/\bgzip\b/.test(request.headers["accept-encoding"] || "")) {
      if (!compressed.has(file)) {
        compressed.set(file, zlib.gzipSync(body, { level: 9 }));
      }
      body = compressed.get(file);
      headers["Content-Encoding"] = "gzip";
    }
    sent += body.length;
    response.writeHead(200, headers);
    response.end(body);
  });
  server.bytesSent = () => sent;
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}
