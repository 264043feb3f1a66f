// The page: reads the fields, fades with the engine (fader_engine.js) and
// shows the result. User text reaches the document only as text nodes.
"use strict";

(() => {
    // The main window's colors: black and three blues.
    const kDefaultColors = ["#000000", "#000080", "#0000C0", "#0000FF"];
    const kMinColors = 2;
    const kMaxColors = 10;

    const $ = (id) => document.getElementById(id);
    const text = $("text");
    const textError = $("text-error");
    const colorList = $("colors");
    const addColor = $("add-color");
    const wavy = $("wavy");
    const effect = $("effect");
    const preview = $("preview");
    const output = $("output");
    const status = $("status");
    const rowTemplate = $("color-row");
    let engine = null;
    // The characters the preview shows, line breaks as "\n".
    let shownText = "";

    function showError(field, message, messageElement) {
        field.setAttribute("aria-invalid", message ? "true" : "false");
        messageElement.textContent = message;
        messageElement.hidden = !message;
    }

    function rows() {
        return Array.from(colorList.children);
    }

    // The colors as `fader fade --colors` takes them, or null while a field
    // holds no color.
    function colorCodes() {
        const codes = rows().map((row) => row.querySelector(".code"));
        return codes.some((code) => code.getAttribute("aria-invalid") === "true")
                   ? null
                   : codes.map((code) => code.value).join(",");
    }

    // The faded lines, one per line: the HTML as the command line writes it.
    function render() {
        const colors = colorCodes();
        if (colors === null || engine === null) {
            return;
        }
        const words = engine.countWords(text.value);
        $("word-count").textContent =
            words.error ?? `${words.count} ${words.count === 1 ? "word" : "words"}.`;
        const faded = engine.fadeLines(text.value, colors, wavy.checked, effect.value);
        showError(text, faded.error ?? "", textError);
        if (faded.error) {
            return;
        }
        output.value = faded.html;
        drawPreview(faded.html);
    }

    // Draws the text as the chat room shows it, from the engine's walk over
    // its tags: every run of characters a span with the run's color and
    // style, on the room's white page, and a line break a <br>.
    function drawPreview(html) {
        const runs = engine.walkFadedText(html.replace(/\n$/, ""));
        shownText = runs.map((run) => run.text).join("");
        preview.replaceChildren(...runs.map((run) => {
            const span = document.createElement("span");
            run.text.split("\n").forEach((line, i) => {
                if (i > 0) {
                    span.append(document.createElement("br"));
                }
                span.append(line);
            });
            span.style.color = run.color;
            span.style.fontWeight = run.bold ? "bold" : "normal";
            span.style.fontStyle = run.italic ? "italic" : "normal";
            span.style.textDecorationLine =
                [run.underline ? "underline" : "", run.strikethru ? "line-through" : ""]
                    .join(" ")
                    .trim() ||
                "none";
            span.style.verticalAlign = ["super", "baseline", "sub"][run.shift + 1];
            if (run.face) {
                span.style.fontFamily = run.face;
            }
            return span;
        }));
    }

    function relabelRows() {
        const all = rows();
        all.forEach((row, i) => {
            const name = `Color ${i + 1}`;
            const code = row.querySelector(".code");
            code.id = `color-${i + 1}`;
            row.querySelector(".name").textContent = name;
            row.querySelector(".name").htmlFor = code.id;
            row.querySelector(".picker").setAttribute("aria-label", `${name}, picker`);
            row.querySelector(".remove").setAttribute("aria-label", `Remove color ${i + 1}`);
            row.querySelector(".remove").disabled = all.length <= kMinColors;
            row.querySelector(".error").id = `color-${i + 1}-error`;
            code.setAttribute("aria-describedby", `color-${i + 1}-error`);
        });
        addColor.disabled = all.length >= kMaxColors;
    }

    function addRow(codeText) {
        const row = rowTemplate.content.firstElementChild.cloneNode(true);
        const picker = row.querySelector(".picker");
        const code = row.querySelector(".code");
        const error = row.querySelector(".error");
        code.value = codeText;
        picker.value = codeText.toLowerCase();
        picker.addEventListener("input", () => {
            code.value = picker.value.toUpperCase();
            showError(code, "", error);
            render();
        });
        code.addEventListener("input", () => {
            if (engine === null) {
                return;
            }
            const color = engine.readColor(code.value);
            showError(code, color.error ?? "", error);
            if (!color.error) {
                picker.value = color.css.toLowerCase();
                render();
            }
        });
        row.querySelector(".remove").addEventListener("click", () => {
            const next = row.nextElementSibling ?? row.previousElementSibling;
            row.remove();
            relabelRows();
            next.querySelector(".code").focus();
            render();
        });
        colorList.append(row);
        relabelRows();
        return row;
    }

    // The faded lines as one HTML fragment, a line break between lines.
    function fadedHtml() {
        return output.value.replace(/\n$/, "").split("\n").join("<br>\n");
    }

    // The preview as HTML, for editors that paste formatted text: what the
    // room shows, spaces kept. (The preview's own serialization: every
    // character of the user's text in it is escaped.)
    function previewHtml() {
        return `<div style="white-space: pre-wrap; font-family: Arial, sans-serif">${
            preview.innerHTML}</div>`;
    }

    function say(message) {
        status.textContent = message;
    }

    async function copy(what, write) {
        try {
            await write();
            say(`Copied ${what}.`);
        } catch (error) {
            say(`Could not copy ${what}: ${error.message}`);
        }
    }

    $("copy-html").addEventListener("click", () =>
        copy("the HTML", () => navigator.clipboard.writeText(output.value)));
    $("copy-rich").addEventListener("click", () =>
        copy("the rich text", () => navigator.clipboard.write([new ClipboardItem({
            "text/html": new Blob([previewHtml()], {type: "text/html"}),
            "text/plain": new Blob([shownText], {type: "text/plain"}),
        })])));
    $("download").addEventListener("click", () => {
        const page = '<!DOCTYPE html>\n<html><head><meta charset="utf-8">' +
                     "<title>Faded text</title></head>\n<body>\n" + fadedHtml() +
                     "\n</body></html>\n";
        const link = document.createElement("a");
        link.href = URL.createObjectURL(new Blob([page], {type: "text/html"}));
        link.download = "faded.html";
        link.click();
        setTimeout(() => URL.revokeObjectURL(link.href));
        say("Saved faded.html.");
    });
    addColor.addEventListener("click", () => {
        const last = rows().at(-1).querySelector(".picker").value.toUpperCase();
        addRow(last).querySelector(".code").focus();
        render();
    });
    for (const field of [text, wavy, effect]) {
        field.addEventListener("input", render);
    }
    kDefaultColors.forEach(addRow);

    FaderEngine().then((loaded) => {
        engine = loaded;
        render();
        document.documentElement.dataset.ready = "true";
    });
})();
