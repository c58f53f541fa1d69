// The web edition's figures, in headless Chromium on this machine, on a phone's screen (360 x
// 740, touch) with the processor slowed four times (DevTools' CPU throttling), as a slow phone:
//   - navigation to a usable number field, target 400 ms or less: the field takes digits (the
//     page is wired), and, apart, the module is in (a tenth digit is answered at once);
//   - the tenth digit's key press to the profile in the page, laid out, target 50 ms or less;
//   - "Имена" pressed to the names window shown with its names laid out, and the bonus code's
//     tenth digit to the all-signs listing shown, targets 100 ms or less;
// and, unthrottled, the gzip size of what a visit downloads (target under 1.5 MB).
//
// Usage: node bench/web_bench.js [runs] [slowdown]   after scripts/web.sh --build-only and
// (cd web/tests && npm ci); slowdown 1 gives the machine's own speed, to compare with. It prints
// the figures and the machine's load; it does not fail on a missed target.

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

import { DEVICES, launchBrowser, serveSite, siteDir } from '../web/tests/harness.js';

const runs = Number(process.argv[2] ?? 10);
const THROTTLING = Number(process.argv[3] ?? 4);

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const max = (xs) => Math.max(...xs);
const p90 = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length * 0.9)];
const ms = (x) => `${x.toFixed(1)} ms`;
const verdict = (ok) => (ok ? 'within target' : 'TARGET MISSED');

// Numbers from several years, both sexes, with and without the past-life reading.
const NUMBERS = ['8002154530', '8402290947', '5003059059', '0551126256', '9952311706',
                 '9001010946', '0442290010', '7501010004'];
const BONUS = '5184739260';

function gzipSizes() {
    const files = [];
    const walk = (dir) => {
        for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
            const file = path.join(dir, entry.name);
            if (entry.isDirectory()) walk(file);
            else if (!entry.name.endsWith('.gz')) files.push(file);
        }
    };
    walk(siteDir);
    return files.map((file) => ({
        name: path.relative(siteDir, file),
        raw: fs.statSync(file).size,
        gzip: zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length,
    }));
}

// A fresh phone (nothing cached, no service worker yet) with a slow processor.
async function phonePage(browser) {
    const context = await browser.newContext({ ...DEVICES.phone, serviceWorkers: 'block' });
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: THROTTLING });
    return { context, page };
}

// Installs benchAfter(ready, start): the time from an event's time stamp to the paint of the
// first frame in which ready() holds. A frame's animation callbacks run just before its paint,
// and a task queued there runs after it.
function installFrameTimer() {
    window.benchAfter = (ready, start) => new Promise((resolve) => {
        const check = () => {
            if (!ready()) return requestAnimationFrame(check);
            setTimeout(() => resolve(performance.now() - start), 0);
            return undefined;
        };
        requestAnimationFrame(check);
    });
}

async function main() {
    const site = await serveSite();
    const browser = await launchBrowser();
    try {
        const field = [];
        const ready = [];
        const profile = [];
        const names = [];
        const allSigns = [];
        for (let i = 0; i < runs; ++i) {
            const { context, page } = await phonePage(browser);
            await page.goto(`${site.origin}/`);
            await page.waitForSelector('html[data-state="ready"]');
            field.push(await page.evaluate(() => performance.getEntriesByName('tavrix-field')[0].startTime));
            ready.push(await page.evaluate(() => performance.getEntriesByName('tavrix-ready')[0].startTime));

            // The tenth digit: from its keydown to the rows laid out.
            await page.evaluate(() => {
                const field = document.querySelector('#number');
                window.benchTimes = [];
                field.addEventListener('keydown', (e) => { window.benchKeyDown = e.timeStamp; }, true);
                new MutationObserver(() => {
                    void document.querySelector('#rows').getBoundingClientRect();  // style and layout
                    if (field.value.length === 10) window.benchTimes.push(performance.now() - window.benchKeyDown);
                }).observe(document.querySelector('#rows'), { childList: true });
            });
            for (const number of NUMBERS) {
                await page.focus('#number');
                await page.keyboard.press('Control+A');
                await page.keyboard.press('Backspace');
                await page.keyboard.type(number);
            }
            profile.push(...await page.evaluate(() => window.benchTimes));

            // "Имена", over the last profile: from the press to the window shown with its first names
            // laid out; then the window is closed again.
            await page.evaluate(installFrameTimer);
            await page.evaluate(() => {
                document.querySelector('#open-names').addEventListener('click', (e) => {
                    window.benchNames = window.benchAfter(
                        () => document.querySelector('#names[open] [role="option"]'), e.timeStamp);
                }, { once: true, capture: true });
            });
            await page.click('#open-names');
            names.push(await page.evaluate(() => window.benchNames));
            await page.click('#names [data-close]');

            // The all-signs listing: from the bonus code's tenth digit to it shown (the touch
            // layout shows it at once, its message in the line under the field).
            await page.focus('#number');
            await page.keyboard.press('Control+A');
            await page.keyboard.press('Backspace');
            await page.keyboard.type(BONUS.slice(0, 9));
            await page.evaluate(() => {
                document.querySelector('#number').addEventListener('keydown', (e) => {
                    window.benchAllSigns = window.benchAfter(
                        () => document.querySelector('#rows tbody').rows.length > 0, e.timeStamp);
                }, { once: true, capture: true });
            });
            await page.keyboard.type(BONUS.slice(9));
            allSigns.push(await page.evaluate(() => window.benchAllSigns));
            await context.close();
        }

        const sizes = gzipSizes();
        const total = sizes.reduce((s, f) => s + f.gzip, 0);
        const module = sizes.filter((f) => /^(tavrix|app)-[0-9a-f]+\.(wasm|js)$/.test(f.name))
            .reduce((s, f) => s + f.gzip, 0);

        console.log(`Tavrix web edition, headless Chromium, phone 360 x 740, CPU slowed ${THROTTLING}x, ${runs} runs; ` +
                    `${os.cpus().length} cores, load average ${os.loadavg().map((l) => l.toFixed(1)).join(' ')}`);
        console.log(`navigation -> field takes digits: median ${ms(median(field))}, 90% ${ms(p90(field))}, ` +
                    `max ${ms(max(field))}  (target <= 400 ms: ${verdict(median(field) <= 400)})`);
        console.log(`navigation -> module answers:  median ${ms(median(ready))}, 90% ${ms(p90(ready))}, ` +
                    `max ${ms(max(ready))}  (target <= 400 ms: ${verdict(median(ready) <= 400)})`);
        console.log(`tenth digit -> profile shown:  median ${ms(median(profile))}, 90% ${ms(p90(profile))}, ` +
                    `max ${ms(max(profile))} over ${profile.length} numbers  (target <= 50 ms: ${verdict(median(profile) <= 50)})`);
        console.log(`"Имена" -> names shown:        median ${ms(median(names))}, 90% ${ms(p90(names))}, ` +
                    `max ${ms(max(names))}  (target <= 100 ms: ${verdict(median(names) <= 100)})`);
        console.log(`bonus code -> all signs shown: median ${ms(median(allSigns))}, 90% ${ms(p90(allSigns))}, ` +
                    `max ${ms(max(allSigns))}  (target <= 100 ms: ${verdict(median(allSigns) <= 100)})`);
        console.log(`gzip -9: module + scripts ${(module / 1024).toFixed(1)} KiB; whole site ` +
                    `${(total / 1024).toFixed(1)} KiB  (target < 1.5 MB: ${verdict(total < 1.5e6)})`);
        for (const f of sizes.filter((s) => !s.name.includes('/')))
            console.log(`  ${f.name.padEnd(26)} ${String(f.raw).padStart(8)} B  gzip ${String(f.gzip).padStart(7)} B`);
        for (const folder of new Set(sizes.filter((s) => s.name.includes('/')).map((s) => s.name.split('/')[0]))) {
            const files = sizes.filter((s) => s.name.startsWith(`${folder}/`));
            console.log(`  ${`${folder}/ (${files.length})`.padEnd(26)} ${String(files.reduce((s, f) => s + f.raw, 0)).padStart(8)} B  gzip ` +
                        `${String(files.reduce((s, f) => s + f.gzip, 0)).padStart(7)} B`);
        }
    } finally {
        await browser.close();
        await site.close();
    }
}

await main();
