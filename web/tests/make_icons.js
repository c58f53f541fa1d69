// Draws the installed app's icons (web/icons/*.png) from data/images/logo.svg in Chromium:
// 192 and 512 px, and a maskable 512 px one whose logo lies inside the central circle of 80 %
// that every mask keeps. Run it again after the logo changes:  node web/tests/make_icons.js

import fs from 'node:fs';
import path from 'node:path';

import { launchBrowser, repoRoot } from './harness.js';

const logo = fs.readFileSync(path.join(repoRoot, 'data/images/logo.svg'));
const source = `data:image/svg+xml;base64,${logo.toString('base64')}`;
const out = path.join(repoRoot, 'web/icons');
const icons = [['icon-192.png', 192, 1], ['icon-512.png', 512, 1], ['maskable-512.png', 512, 0.8]];

const browser = await launchBrowser();
try {
    const page = await browser.context.newPage();
    for (const [name, size, scale] of icons) {
        await page.setViewportSize({ width: size, height: size });
        await page.setContent(`<body style="margin:0;background:#fbf7ee;display:grid;place-items:center;
            width:${size}px;height:${size}px"><img src="${source}" width="${size * scale}"
            height="${size * scale}"></body>`);
        await page.waitForFunction(() => document.images[0].complete);
        await page.screenshot({ path: path.join(out, name) });
    }
} finally {
    await browser.close();
}
