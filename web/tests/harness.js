// What the browser tests and the benchmark share: a small static server for the built site on
// 127.0.0.1, and Debian's Chromium driven headless with a fresh profile that never reaches out.

import fs from 'node:fs';
import http from 'node:http';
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

const TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
};

// Serves the site's files, and nothing outside its folder, on a free port of 127.0.0.1.
export async function serveSite(root = siteDir) {
    const base = fs.realpathSync(root);
    const server = http.createServer((request, response) => {
        const { pathname } = new URL(request.url, 'http://127.0.0.1');
        const file = path.join(base, decodeURIComponent(pathname === '/' ? '/index.html' : pathname));
        if (!file.startsWith(base + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
            response.writeHead(404, { 'content-type': 'text/plain' });
            response.end('not found');
            return;
        }
        response.writeHead(200, {
            'content-type': TYPES[path.extname(file)] ?? 'application/octet-stream',
            'cache-control': 'no-store',
        });
        fs.createReadStream(file).pipe(response);
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    const origin = `http://127.0.0.1:${server.address().port}`;
    return { origin, close: () => new Promise((resolve) => server.close(resolve)) };
}

// Chromium from the system, headless, with a profile made for this run and removed after it.
export async function launchBrowser({ locale = 'en-US' } = {}) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tavrix-chromium-'));
    const context = await chromium.launchPersistentContext(profile, {
        executablePath: chromiumPath,
        headless: true,
        locale,
        acceptDownloads: true,
        viewport: { width: 1280, height: 800 },
        args: [
            '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
            '--disable-background-networking', '--disable-component-update', '--disable-sync',
        ],
    });
    return {
        context,
        close: async () => {
            await context.close();
            fs.rmSync(profile, { recursive: true, force: true });
        },
    };
}
