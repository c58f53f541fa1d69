// The web edition's figures, in headless Chromium on this machine:
//   - navigation to a usable number field (the module loaded and the field enabled), target
//     under 500 ms;
//   - the tenth digit's key press to the profile in the page, laid out, target under 16 ms
//     (one frame);
//   - the gzip size of what a visit downloads: the module, the scripts, the page and the
//     pictures (the data are inside the module), target under 1.5 MB.
//
// Usage: node bench/web_bench.js [runs]   after scripts/web.sh --build-only and
// (cd web/tests && npm ci). It prints the figures; it does not fail on a missed target.

import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

import { launchBrowser, serveSite, siteDir } from '../web/tests/harness.js';

const runs = Number(process.argv[2] ?? 20);

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const max = (xs) => Math.max(...xs);
const p90 = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length * 0.9)];
const ms = (x) => `${x.toFixed(1)} ms`;

// Numbers from several years, both sexes, with and without the past-life reading.
const NUMBERS = ['8002154530', '8402290947', '5003059059', '0551126256', '9952311706',
                 '9001010946', '0442290010', '7501010004'];

function gzipSizes() {
    const files = [];
    const walk = (dir) => {
        for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
            const file = path.join(dir, entry.name);
            if (entry.isDirectory()) walk(file);
            else files.push(file);
        }
    };
    walk(siteDir);
    return files.map((file) => ({
        name: path.relative(siteDir, file),
        raw: fs.statSync(file).size,
        gzip: zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length,
    }));
}

async function main() {
    const site = await serveSite();
    const browser = await launchBrowser();
    try {
        // Navigation to a usable field: each run a new page, the files fetched anew (the
        // server forbids caching).
        const ready = [];
        for (let i = 0; i < runs; ++i) {
            const page = await browser.context.newPage();
            await page.goto(`${site.origin}/`);
            await page.waitForSelector('html[data-state="ready"]');
            ready.push(await page.evaluate(() => performance.getEntriesByName('tavrix-ready')[0].startTime));
            await page.close();
        }

        // The tenth digit: from its keydown to the rows in the page and laid out.
        const page = await browser.context.newPage();
        await page.goto(`${site.origin}/`);
        await page.waitForSelector('html[data-state="ready"]');
        await page.evaluate(() => {
            const field = document.querySelector('#number');
            window.benchTimes = [];
            field.addEventListener('keydown', (e) => { window.benchKeyDown = e.timeStamp; }, true);
            new MutationObserver(() => {
                void document.querySelector('#rows').getBoundingClientRect();  // style and layout
                if (field.value.length === 10) window.benchTimes.push(performance.now() - window.benchKeyDown);
            }).observe(document.querySelector('#rows'), { childList: true });
        });
        for (let i = 0; i < runs; ++i) {
            for (const number of NUMBERS) {
                await page.focus('#number');
                await page.keyboard.press('Control+A');
                await page.keyboard.press('Backspace');
                await page.keyboard.type(number);
            }
        }
        const profile = await page.evaluate(() => window.benchTimes);
        await page.close();

        const sizes = gzipSizes();
        const total = sizes.reduce((s, f) => s + f.gzip, 0);
        const module = sizes.filter((f) => /^(tavrix\.(wasm|js)|app\.js)$/.test(f.name))
            .reduce((s, f) => s + f.gzip, 0);

        const verdict = (ok) => (ok ? 'within target' : 'TARGET MISSED');
        console.log(`Tavrix web edition, headless Chromium, ${runs} runs`);
        console.log(`navigation -> usable field:  median ${ms(median(ready))}, 90% ${ms(p90(ready))}, ` +
                    `max ${ms(max(ready))}` +
                    `  (target < 500 ms: ${verdict(median(ready) < 500)})`);
        console.log(`tenth digit -> profile shown: median ${ms(median(profile))}, 90% ${ms(p90(profile))}, ` +
                    `first ${ms(profile[0])}, max ${ms(max(profile))}` +
                    ` over ${profile.length} numbers  (target < 16 ms: ${verdict(median(profile) < 16)})`);
        console.log(`gzip -9: module + scripts ${(module / 1024).toFixed(1)} KiB; whole site ` +
                    `${(total / 1024).toFixed(1)} KiB  (target < 1.5 MB: ${verdict(total < 1.5e6)})`);
        for (const f of sizes.filter((s) => !s.name.startsWith('images/')))
            console.log(`  ${f.name.padEnd(12)} ${String(f.raw).padStart(8)} B  gzip ${String(f.gzip).padStart(7)} B`);
        const images = sizes.filter((s) => s.name.startsWith('images/'));
        console.log(`  images/ (${images.length})  ${String(images.reduce((s, f) => s + f.raw, 0)).padStart(8)} B  gzip ` +
                    `${String(images.reduce((s, f) => s + f.gzip, 0)).padStart(7)} B`);
    } finally {
        await browser.close();
        await site.close();
    }
}

await main();
