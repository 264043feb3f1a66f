// The web page's figures: its weight, raw and gzipped; the time from
// opening it (from its folder, in headless Chromium) to its first fade; and
// the time to fade a 1,000-character line in the page against the native
// engine (fade_bench's BM_FadeFourColors/1000), as a ratio. Prints a
// Markdown table. Build the page (scripts/build-web.sh), the native
// benchmark (build/bench/fade_bench) and the browser tests' packages
// (npm ci in tests/web) first.
//   node bench/web_speed.mjs [runs]   (default 9 page loads; the median)

import {execFileSync} from "node:child_process";
import fs from "node:fs";
import {createRequire} from "node:module";
import path from "node:path";
import {fileURLToPath, pathToFileURL} from "node:url";
import zlib from "node:zlib";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const puppeteer = createRequire(path.join(root, "tests/web/package.json"))("puppeteer-core");
const pageDir = path.join(root, "build-web/page");
const runs = Number(process.argv[2] ?? 9);
const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;

// The weight of every file the page loads.
const weights = ["index.html", "fader.css", "fader.js", "fader_engine.js"].map((name) => {
    const data = fs.readFileSync(path.join(pageDir, name));
    return {name, raw: data.length, gzip: zlib.gzipSync(data, {level: 9}).length};
});
const engine = fs.readFileSync(path.join(pageDir, "fader_engine.js"), "latin1");
const wasm = Buffer.from(engine.match(/base64,([A-Za-z0-9+/=]+)/)[1], "base64");

const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
    headless: true,
    args: ["--no-sandbox", "--disable-gpu", "--disable-background-networking",
           "--disable-component-update", "--no-first-run", "--disable-dev-shm-usage"],
});
const url = pathToFileURL(path.join(pageDir, "index.html")).href;

// From the start of the navigation: the load event, and the first fade on
// the page (the engine ready, the first line faded and drawn).
const loads = [];
for (let run = 0; run < runs; ++run) {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(() => {
        new MutationObserver((changes, observer) => {
            if (document.documentElement.dataset.ready) {
                window.firstFadeAt = performance.now();
                observer.disconnect();
            }
        }).observe(document, {attributes: true, subtree: true, attributeFilter: ["data-ready"]});
    });
    await page.goto(url, {waitUntil: "load"});
    await page.waitForFunction(() => window.firstFadeAt !== undefined);
    loads.push(await page.evaluate(() => ({
        load: performance.getEntriesByType("navigation")[0].loadEventEnd,
        fade: window.firstFadeAt,
    })));
    await page.close();
}

// A line of 1,000 random letters and blanks through the page's four colors:
// the engine's call alone, and the page's whole update (fade, preview and
// output) after an input event.
const page = await browser.newPage();
await page.goto(url, {waitUntil: "load"});
await page.waitForSelector("html[data-ready=true]");
const inPage = await page.evaluate(async (runs) => {
    let seed = 21;
    const random = () => (seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648;
    const abc = "abcdefghijklmnopqrstuvwxyz ";
    const line = Array.from({length: 1000}, () => abc[Math.floor(random() * 27)]).join("");
    const colors = "#000000,#000080,#0000C0,#0000FF";
    const engine = await FaderEngine();
    const time = (repeat, work) => {
        const start = performance.now();
        for (let i = 0; i < repeat; ++i) {
            work(i);
        }
        return (performance.now() - start) / repeat;
    };
    const fades = [];
    for (let run = 0; run < runs; ++run) {
        fades.push(time(2000, () => engine.fadeLines(line, colors, false, "")));
    }
    const text = document.getElementById("text");
    const updates = [];
    for (let run = 0; run < runs; ++run) {
        updates.push(time(20, (i) => {
            text.value = line.slice(i) + line.slice(0, i);
            text.dispatchEvent(new Event("input"));
        }));
    }
    return {fade: fades, update: updates};
}, runs);
await browser.close();

const nativeRun = JSON.parse(execFileSync(path.join(root, "build/bench/fade_bench"), [
    "--benchmark_filter=BM_FadeFourColors/1000$", "--benchmark_repetitions=" + runs,
    "--benchmark_min_time=0.05", "--benchmark_format=json"]));
const nativeNs = median(nativeRun.benchmarks.filter((b) => b.run_type === "iteration")
                            .map((b) => b.real_time));
const fadeNs = median(inPage.fade) * 1e6;
const updateNs = median(inPage.update) * 1e6;

console.log("| file | bytes | gzip |\n|---|---|---|");
for (const {name, raw, gzip} of weights) {
    console.log(`| ${name} | ${kb(raw)} | ${kb(gzip)} |`);
}
const total = (key) => weights.reduce((sum, w) => sum + w[key], 0);
console.log(`| **all four** | ${kb(total("raw"))} | **${kb(total("gzip"))}** |`);
console.log(`\nThe WebAssembly inside fader_engine.js: ${kb(wasm.length)}, ` +
            `${kb(zlib.gzipSync(wasm, {level: 9}).length)} gzipped.`);
console.log(`\n| from opening the page (median of ${runs}) | ms |\n|---|---|`);
console.log(`| to the load event | ${median(loads.map((l) => l.load)).toFixed(0)} |`);
console.log(`| to the first fade shown | ${median(loads.map((l) => l.fade)).toFixed(0)} |`);
console.log("\n| a 1,000-character line, four colors | µs | against native |\n|---|---|---|");
console.log(`| native engine (fade_bench) | ${(nativeNs / 1000).toFixed(2)} | 1 |`);
console.log(`| the page's engine call | ${(fadeNs / 1000).toFixed(2)} | ` +
            `${(fadeNs / nativeNs).toFixed(1)} |`);
console.log(`| the page's whole update (fade, preview, HTML box) | ` +
            `${(updateNs / 1000).toFixed(0)} | ${(updateNs / nativeNs).toFixed(0)} |`);
