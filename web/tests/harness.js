// What the browser tests and the benchmark share: the site's server on 127.0.0.1, and Debian's
// Chromium driven headless with fresh profiles that never reach out.

import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const siteDir = process.env.TAVRIX_SITE ?? path.join(repoRoot, 'build-web/site');
export const cliPath = process.env.TAVRIX_CLI ?? path.join(repoRoot, 'build/cli/tavrix-cli');
export const artifactsDir =
    process.env.TAVRIX_ARTIFACTS ?? path.join(repoRoot, 'build-web/test-artifacts');
export const chromiumPath = process.env.TAVRIX_CHROMIUM ?? '/usr/bin/chromium';

// The site as scripts/web.sh serves it (scripts/web_server.py: gzip from the .gz copies, a
// year's cache for hashed files), on a free port of 127.0.0.1.
export async function serveSite(root = siteDir) {
    const server = spawn('python3', [path.join(repoRoot, 'scripts/web_server.py'), '--port', '0', '--root', root],
                         { stdio: ['ignore', 'pipe', 'inherit'] });
    const origin = await new Promise((resolve, reject) => {
        let out = '';
        server.stdout.on('data', (chunk) => {
            out += chunk;
            const m = /Serving (http:\/\/127\.0\.0\.1:\d+)\//.exec(out);
            if (m) resolve(m[1]);
        });
        server.on('exit', (code) => reject(new Error(`web_server.py ended with ${code}`)));
    });
    return {
        origin,
        close: () => new Promise((resolve) => {
            if (server.exitCode !== null) return resolve();
            server.on('exit', resolve);
            server.kill();
        }),
    };
}

// The phone, landscape phone, tablet and desktop the page is tried on.
export const DEVICES = {
    phone: { viewport: { width: 360, height: 740 }, hasTouch: true, isMobile: true, deviceScaleFactor: 2 },
    landscape: { viewport: { width: 740, height: 360 }, hasTouch: true, isMobile: true, deviceScaleFactor: 2 },
    tablet: { viewport: { width: 768, height: 1024 }, hasTouch: true, isMobile: true, deviceScaleFactor: 2 },
    desktop: { viewport: { width: 1366, height: 768 }, hasTouch: false, isMobile: false },
};

const CHROMIUM_ARGS = [
    '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
];

// Chromium from the system, headless, never reaching out. `context` is a desktop-sized one;
// newContext(options) makes others (a phone, offline, dark...), each with its own storage.
export async function launchBrowser({ locale = 'en-US' } = {}) {
    const browser = await chromium.launch({
        executablePath: chromiumPath,
        headless: true,
        args: CHROMIUM_ARGS,
    });
    const newContext = (options = {}) => browser.newContext({
        locale, acceptDownloads: true, viewport: { width: 1280, height: 800 }, ...options,
    });
    const context = await newContext();
    return { browser, context, newContext, close: () => browser.close() };
}

// A browser with a profile on disk, removed afterwards: what Chromium needs before it calls a
// page installable.
export async function launchPersistent(options = {}) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tavrix-chromium-'));
    const context = await chromium.launchPersistentContext(profile, {
        executablePath: chromiumPath, headless: true, args: CHROMIUM_ARGS, ...options,
    });
    return {
        context,
        close: async () => {
            await context.close();
            fs.rmSync(profile, { recursive: true, force: true });
        },
    };
}
