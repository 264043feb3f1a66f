// The web page in headless Chromium: its output against `fader fade`'s, its
// preview against the tags, the clipboard, bad input, requests and errors.
//
//   FADER_PAGE  the built page's folder (default ../../build-web/page)
//   FADER_CLI   the native fader (default ../../build/app/fader)
//   FADER_SHOTS where the screenshots go (default ../../build-web/tests)

import assert from "node:assert/strict";
import {execFileSync, spawnSync} from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import {after, before, describe, test} from "node:test";
import {fileURLToPath, pathToFileURL} from "node:url";

import puppeteer from "puppeteer-core";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "../..");
const pageDir = path.resolve(process.env.FADER_PAGE ?? path.join(root, "build-web/page"));
const fader = path.resolve(process.env.FADER_CLI ?? path.join(root, "build/app/fader"));
const shots = path.resolve(process.env.FADER_SHOTS ?? path.join(root, "build-web/tests"));

const kDefaultColors = "#000000,#000080,#0000C0,#0000FF";

// What `fader fade` (after `fader effect NAME`, or `fader effect nested`
// alone) writes for the text as its standard input: {html} or {error}, the
// first line of its message without "fader fade: ".
function cli({text, colors = kDefaultColors, wavy = false, effect = ""}) {
    let input = Buffer.from(text);
    if (effect) {
        input = execFileSync(fader, ["effect", effect], {input});
        if (effect === "nested") {
            return {html: input.toString()};
        }
    }
    const run = spawnSync(fader, ["fade", "--colors", colors, ...(wavy ? ["--wavy"] : [])],
                          {input, maxBuffer: 1 << 26});
    if (run.status !== 0) {
        assert.equal(run.status, 2, run.stderr.toString());
        return {error: run.stderr.toString().split("\n")[0].replace(/^fader fade: /, "")};
    }
    return {html: run.stdout.toString()};
}

function serve(dir) {
    const types = {".html": "text/html", ".css": "text/css", ".js": "text/javascript"};
    const server = http.createServer((request, response) => {
        const file = path.join(dir, path.normalize(new URL(request.url, "http://x").pathname));
        fs.readFile(file, (error, data) => {
            if (error) {
                response.writeHead(404).end();
                return;
            }
            response.writeHead(200, {"Content-Type": types[path.extname(file)] ?? "text/plain"});
            response.end(data);
        });
    });
    return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

// Each character of faded text, with the color of its tag and its wavy
// tag's raise, as the fades write them.
function segments(html) {
    const found = [];
    const segment = /<Font Color=#([0-9A-F]{6})>(<\/?su[pb]>)?(.)/gsu;
    for (const [, hex, wave, character] of html.matchAll(segment)) {
        const shift = {"<sup>": "super", "<sub>": "sub"}[wave] ?? "baseline";
        found.push({character, hex, shift});
    }
    return found;
}

let server;
let origin;
let browser;
let page;
const requestsAfterLoad = [];
const consoleErrors = [];

// Opens the page and waits for the engine; counts every request made after
// the load event and every error the page reports.
async function open(url) {
    const opened = await browser.newPage();
    let loaded = false;
    opened.on("load", () => { loaded = true; });
    opened.on("request", (request) => {
        if (loaded) {
            requestsAfterLoad.push(request.url().slice(0, 80));
        }
    });
    opened.on("console", (message) => {
        if (message.type() === "error") {
            consoleErrors.push(message.text());
        }
    });
    opened.on("pageerror", (error) => consoleErrors.push(error.message));
    await opened.goto(url, {waitUntil: "load"});
    await opened.waitForSelector("html[data-ready=true]", {timeout: 10000});
    return opened;
}

// Sets the page's fields as a person would leave them and returns what it
// shows: {html, error, colorErrors}.
function fill(target, {text, colors = kDefaultColors, wavy = false, effect = ""}) {
    return target.evaluate((text, colors, wavy, effect) => {
        const input = (element, value) => {
            element.value = value;
            element.dispatchEvent(new Event("input", {bubbles: true}));
        };
        const rows = () => document.querySelectorAll("#colors li");
        const codes = colors.split(",");
        while (rows().length < codes.length) {
            document.getElementById("add-color").click();
        }
        while (rows().length > codes.length) {
            rows()[rows().length - 1].querySelector(".remove").click();
        }
        rows().forEach((row, i) => input(row.querySelector(".code"), codes[i]));
        const box = document.getElementById("wavy");
        if (box.checked !== wavy) {
            box.click();
        }
        input(document.getElementById("effect"), effect);
        input(document.getElementById("text"), text);
        const error = document.getElementById("text-error");
        return {
            html: document.getElementById("output").value,
            error: error.hidden ? undefined : error.textContent,
            colorErrors: Array.from(document.querySelectorAll("#colors .error"))
                             .filter((e) => !e.hidden)
                             .map((e) => e.textContent),
        };
    }, text, colors, wavy, effect);
}

before(async () => {
    for (const needed of [path.join(pageDir, "index.html"), fader]) {
        assert.ok(fs.existsSync(needed), `${needed} is missing: build it first`);
    }
    fs.mkdirSync(shots, {recursive: true});
    server = await serve(pageDir);
    origin = `http://127.0.0.1:${server.address().port}`;
    browser = await puppeteer.launch({
        executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
        headless: true,
        args: ["--no-sandbox", "--disable-gpu", "--disable-background-networking",
               "--disable-component-update", "--disable-default-apps", "--disable-sync",
               "--disable-extensions", "--no-first-run", "--disable-dev-shm-usage"],
    });
    await browser.defaultBrowserContext().overridePermissions(
        origin, ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
    page = await open(`${origin}/index.html`);
});

after(async () => {
    await browser?.close();
    server?.close();
});

describe("the page's output equals fader fade's, byte for byte", () => {
    const ten = "#FF0000,#FF8000,#FFFF00,#80FF00,#00FF00,#00FF80,#00FFFF,#0080FF,#0000FF,#8000FF";
    const cases = [
        {name: "the default colors", text: "Tidewell Fader by Quill"},
        {name: "two colors, color values", text: "abcd", colors: "&H000000,&H0000FF"},
        {name: "two colors, wavy", text: "abcd", colors: "&H000000,&H0000FF", wavy: true},
        {name: "an exact half", text: "ab", colors: "&H000000,&H000001"},
        {name: "double precision", text: "a".repeat(14), colors: "&H000000,&H00001D"},
        {name: "HTML characters", text: "a<b> & \"c\" <i>", colors: "#000000,#0000FF"},
        {name: "a tab", text: "col\tumn", colors: "#FF0000,#0000FF"},
        {name: "three colors, wavy", text: "abcde", colors: "&H0000FF,&H00FF00,&HFF0000",
         wavy: true},
        {name: "four colors, wavy", text: "abcdefg", colors: "&H000000,&H0000FF,&H00FF00,&HFF0000",
         wavy: true},
        {name: "five colors", text: "abcdefgh", wavy: true,
         colors: "&H000000,&H0000FF,&H00FF00,&HFF0000,&HFFFFFF"},
        {name: "ten colors", text: "abcdefghijk", colors: ten},
        {name: "1- to 4-byte characters", text: "aé€日😀ß𝄞z", colors: "#000000,#FF0000,#00FF00"},
        {name: "both notations, any case", text: "mixed", colors: "#ff8000,&h8000ff,&H00ff00"},
        {name: "a value over 24 bits", text: "odd", colors: "&H8000000F,&H1000000"},
        {name: "several lines", text: "one\ntwo\r\n\nfour 😀\n", colors: "#000000,#0000FF"},
        {name: "an empty text", text: ""},
        {name: "the limit", text: "x".repeat(32767), wavy: true},
        {name: "the limit in 4-byte characters", text: "😀".repeat(32767)},
        {name: "look-alike letters", text: "Bob wants 2000 jaws", effect: "accent"},
        {name: "slang", text: "You are the elite hacker, lol", effect: "slang"},
        {name: "flipped words", text: "hello world", effect: "flip", wavy: true},
        {name: "nested tags", text: "abcd", effect: "nested"},
    ];
    for (const example of cases) {
        test(example.name, async () => {
            const shown = await fill(page, example);
            const expected = cli(example);
            assert.equal(shown.error, undefined);
            assert.ok(Buffer.from(shown.html).equals(Buffer.from(expected.html)),
                      `page ${shown.html.slice(0, 200)}\ncli  ${expected.html.slice(0, 200)}`);
        });
    }

    test("the word count is the command line's", async () => {
        const text = "hello  \"world\" 123 end";
        await fill(page, {text});
        const shown = await page.$eval("#word-count", (e) => e.textContent);
        const counted = execFileSync(fader, ["effect", "count", text]).toString().trim();
        assert.equal(shown, `${counted} words.`);
    });
});

describe("bad input shows its message and changes nothing else", () => {
    const good = {text: "keep me", colors: "#000000,#FF0000"};
    const cases = [
        {name: "one character over the limit", text: "x".repeat(32768)},
        {name: "a second line over the limit", text: "fine\n" + "日".repeat(32768)},
        {name: "over the limit after an effect", text: "w".repeat(20000), effect: "accent"},
        {name: "a short color", colors: "#000000,#F00", bad: "#F00"},
        {name: "a color without its mark", colors: "000000,#FF0000", bad: "000000"},
        {name: "a color value of nine digits", colors: "#000000,&H123456789", bad: "&H123456789"},
        {name: "a color that is not hex", colors: "#00000G,#FF0000", bad: "#00000G"},
    ];
    for (const example of cases) {
        test(example.name, async () => {
            const base = {...good, effect: example.effect ?? ""};
            const before = await fill(page, base);
            const previewBefore = await page.$eval("#preview", (e) => e.innerHTML);
            const shown = await fill(page, {...base, ...example});
            const expected = cli({...base, ...example});
            if (example.bad) {
                assert.deepEqual(shown.colorErrors, [expected.error]);
                assert.equal(shown.error, undefined);
            } else {
                assert.equal(shown.error, expected.error);
                assert.deepEqual(shown.colorErrors, []);
            }
            assert.match(expected.error, /is not a color|is longer than 32767 characters/);
            assert.equal(shown.html, before.html);
            assert.equal(await page.$eval("#preview", (e) => e.innerHTML), previewBefore);
            // Put right, the field loses its message.
            assert.equal((await fill(page, base)).html, before.html);
            assert.equal(await page.$eval("[aria-invalid=true]", () => true).catch(() => false),
                         false);
        });
    }
});

describe("the preview", () => {
    function shownCharacters(target) {
        return target.$$eval("#preview span", (spans) => spans.flatMap((span) => {
            const style = getComputedStyle(span);
            const [r, g, b] = style.color.match(/\d+/g).map(Number);
            const hex = [r, g, b].map((c) => c.toString(16).padStart(2, "0")).join("");
            return Array.from(span.textContent)
                .filter((c) => c !== "\n")
                .map((character) => ({character, hex: hex.toUpperCase(),
                                      shift: style.verticalAlign}));
        }));
    }

    const cases = [
        {name: "four colors over two lines", text: "Tidewell Fader\nby Quill 日本 😀"},
        {name: "ten colors, wavy", text: "wavy and long enough", wavy: true,
         colors: "#FF0000,#FF8000,#FFFF00,#80FF00,#00FF00,#00FF80,#00FFFF,#0080FF,#0000FF,#8000FF"},
    ];
    for (const example of cases) {
        test(`shows the characters in the tags' colors: ${example.name}`, async () => {
            const {html} = await fill(page, example);
            const expected = segments(html);
            assert.equal(expected.length, Array.from(example.text.replace(/\n/g, "")).length);
            assert.deepEqual(await shownCharacters(page), expected);
        });
    }

    test("shows no tag, and the color of a tag written otherwise", async () => {
        await fill(page, {text: "abcd", effect: "nested"});
        assert.deepEqual(await shownCharacters(page), Array.from("abcd", (character) => ({
            character, hex: "0000FF", shift: "baseline"})));
    });
});

describe("the clipboard and the download", () => {
    const example = {text: "Copy me\nas rich text 😀", colors: "#FF0000,#0000FF", wavy: true};

    test("copy the HTML puts the output on the clipboard as text", async () => {
        const {html} = await fill(page, example);
        await page.click("#copy-html");
        await page.waitForFunction(
            () => document.getElementById("status").textContent === "Copied the HTML.");
        assert.equal(await page.evaluate(() => navigator.clipboard.readText()), html);
        assert.ok(Buffer.from(html).equals(Buffer.from(cli(example).html)));
    });

    test("copy as rich text puts what the preview shows on the clipboard", async () => {
        const {html} = await fill(page, example);
        await page.click("#copy-rich");
        await page.waitForFunction(
            () => document.getElementById("status").textContent === "Copied the rich text.");
        // The copied HTML read back, every character with the color of the
        // element it stands in.
        const copied = await page.evaluate(async () => {
            const [item] = await navigator.clipboard.read();
            const html = await (await item.getType("text/html")).text();
            const parsed = new DOMParser().parseFromString(html, "text/html");
            const walker = parsed.createTreeWalker(parsed.body, NodeFilter.SHOW_TEXT);
            const characters = [];
            while (walker.nextNode()) {
                let colored = walker.currentNode.parentElement;
                while (!colored.style.color) {
                    colored = colored.parentElement;
                }
                const color = colored.style.color;
                const hex = color.match(/\d+/g).map((c) => Number(c).toString(16).padStart(2, "0"));
                for (const character of walker.currentNode.data) {
                    characters.push({character, hex: hex.join("").toUpperCase()});
                }
            }
            return {
                types: item.types.slice().sort(),
                characters,
                breaks: parsed.querySelectorAll("br").length,
                text: await (await item.getType("text/plain")).text(),
            };
        });
        assert.deepEqual(copied.types, ["text/html", "text/plain"]);
        assert.equal(copied.text, example.text);
        assert.equal(copied.breaks, 1);
        assert.deepEqual(copied.characters,
                         segments(html).map(({character, hex}) => ({character, hex})));
    });

    test("download saves a page of the faded lines", async () => {
        const {html} = await fill(page, example);
        const folder = fs.mkdtempSync(path.join(os.tmpdir(), "fader-web-"));
        const session = await browser.target().createCDPSession();
        await session.send("Browser.setDownloadBehavior",
                            {behavior: "allow", downloadPath: folder});
        await page.click("#download");
        const file = path.join(folder, "faded.html");
        for (let tries = 0; tries < 100 && !fs.existsSync(file); ++tries) {
            await new Promise((resolve) => setTimeout(resolve, 50));
        }
        const saved = fs.readFileSync(file, "utf8");
        assert.ok(saved.startsWith('<!DOCTYPE html>\n<html><head><meta charset="utf-8">'));
        assert.ok(saved.includes(`<body>\n${html.replace(/\n$/, "").split("\n").join("<br>\n")}\n`));
        fs.rmSync(folder, {recursive: true});
    });
});

describe("the page itself", () => {
    test("every control has a name for screen readers", async () => {
        const unnamed = await page.$$eval("input, select, textarea, button", (controls) =>
            controls.filter((c) => !(c.getAttribute("aria-label") ||
                                     Array.from(c.labels ?? []).some((l) => l.textContent.trim()) ||
                                     (c.tagName === "BUTTON" && c.textContent.trim())))
                .map((c) => c.outerHTML));
        assert.deepEqual(unnamed, []);
    });

    test("holds two to ten colors", async () => {
        const buttons = () => page.evaluate(() => ({
            rows: document.querySelectorAll("#colors li").length,
            add: !document.getElementById("add-color").disabled,
            remove: Array.from(document.querySelectorAll("#colors .remove")).map((b) => !b.disabled),
        }));
        await fill(page, {text: "x", colors: kDefaultColors.split(",").concat(
                                           Array(6).fill("#FFFFFF")).join(",")});
        assert.deepEqual(await buttons(), {rows: 10, add: false, remove: Array(10).fill(true)});
        await fill(page, {text: "x", colors: "#000000,#FFFFFF"});
        assert.deepEqual(await buttons(), {rows: 2, add: true, remove: [false, false]});
    });

    test("works by keyboard alone", async () => {
        const tab = await open(`${origin}/index.html`);
        const focused = () => tab.evaluate(() => document.activeElement.id);
        const replaceText = async (text) => {
            await tab.keyboard.down("Control");
            await tab.keyboard.press("a");
            await tab.keyboard.up("Control");
            await tab.keyboard.type(text);
        };
        const tabTo = async (id) => {
            for (let tabs = 0; tabs < 20 && (await focused()) !== id; ++tabs) {
                await tab.keyboard.press("Tab");
            }
            assert.equal(await focused(), id);
        };
        await tab.keyboard.press("Tab");
        assert.equal(await focused(), "text");
        await replaceText("Typed");
        // "Add a color" adds a fifth color and takes the focus to it.
        await tabTo("add-color");
        await tab.keyboard.press("Enter");
        assert.equal(await focused(), "color-5");
        await replaceText("&HFFFFFF");
        await tabTo("wavy");
        await tab.keyboard.press("Space");
        assert.equal(await tab.$eval("#output", (e) => e.value),
                     cli({text: "Typed", colors: `${kDefaultColors},&HFFFFFF`, wavy: true}).html);
        await tab.close();
    });

    test("opens from a file:// folder", async () => {
        const local = await open(pathToFileURL(path.join(pageDir, "index.html")).href);
        assert.equal(await local.$eval("#output", (e) => e.value),
                     cli({text: "Tidewell Fader by Quill"}).html);
        await local.close();
    });

    test("is readable at 320 px wide, and its screenshots are saved", async () => {
        await fill(page, {text: "Tidewell Fader by Quill\nfaded in the browser, wavy 😀",
                          colors: "#000000,#000080,#0000C0,#0000FF,#8000FF", wavy: true});
        await page.setViewport({width: 900, height: 900});
        await page.screenshot({path: path.join(shots, "fader-web.png"), fullPage: true});
        await page.setViewport({width: 320, height: 900});
        const overflow = await page.evaluate(
            () => document.documentElement.scrollWidth - document.documentElement.clientWidth);
        assert.equal(overflow, 0);
        await page.screenshot({path: path.join(shots, "fader-web-320.png"), fullPage: true});
    });

    test("made no request after load and reported no error", () => {
        assert.deepEqual(requestsAfterLoad, []);
        assert.deepEqual(consoleErrors, []);
    });
});
