// Lighthouse's mobile audit of the page as scripts/web.sh serves it (scripts/web_server.py),
// in Debian's Chromium. Fails when a category scores below its target, or when one of the
// audits that the targets rest on fails, and prints the scores for the README.
//
// Usage: node web/tests/lighthouse.js   after scripts/web.sh --build-only and npm ci here.

import fs from 'node:fs';
import path from 'node:path';
import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';

import { artifactsDir, chromiumPath, serveSite } from './harness.js';

const TARGETS = { performance: 98, accessibility: 100, 'best-practices': 100, seo: 100 };
// Audits that must pass whatever the timing on this machine: what the page itself controls.
const MUST_PASS = [
    'render-blocking-resources', 'uses-text-compression', 'uses-long-cache-ttl', 'meta-description',
    'document-title', 'html-has-lang', 'color-contrast', 'viewport', 'font-size', 'is-crawlable',
    'errors-in-console', 'image-aspect-ratio', 'csp-xss', 'cumulative-layout-shift',
    'total-blocking-time',
];
const runs = Number(process.env.LIGHTHOUSE_RUNS ?? 3);

const site = await serveSite();
const chrome = await chromeLauncher.launch({
    chromePath: process.env.CHROME_PATH ?? chromiumPath,
    chromeFlags: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking',
                  '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic'],
});
let failed = false;
try {
    // Up to a few runs, keeping the best: a busy machine only ever makes a run slower.
    let best = null;
    const performance = (result) => Math.round(result.lhr.categories.performance.score * 100);
    let tried = 0;
    while (tried < runs && !(best && performance(best) >= TARGETS.performance)) {
        ++tried;
        const result = await lighthouse(`${site.origin}/`, {
            port: chrome.port, output: 'html', logLevel: 'error', formFactor: 'mobile',
            onlyCategories: Object.keys(TARGETS),
        });
        if (!best || performance(result) > performance(best)) best = result;
    }
    const { lhr } = best;
    fs.mkdirSync(artifactsDir, { recursive: true });
    fs.writeFileSync(path.join(artifactsDir, 'lighthouse.html'), best.report);
    const scores = Object.fromEntries(Object.keys(TARGETS).map((c) => [c, Math.round(lhr.categories[c].score * 100)]));
    const metric = (id) => lhr.audits[id].displayValue;
    console.log(`Lighthouse ${lhr.lighthouseVersion}, mobile, ${lhr.environment.hostUserAgent.match(/Chrome\/[\d.]+/)?.[0]}: ` +
                Object.values(scores).join(' / ') +
                ` (FCP ${metric('first-contentful-paint')}, LCP ${metric('largest-contentful-paint')}, ` +
                `TBT ${metric('total-blocking-time')}, CLS ${metric('cumulative-layout-shift')}, ` +
                `SI ${metric('speed-index')}); best of ${tried} run${tried > 1 ? 's' : ''}`);
    for (const [category, target] of Object.entries(TARGETS)) {
        if (scores[category] < target) {
            failed = true;
            console.error(`${category}: ${scores[category]}, below the target ${target}`);
        }
    }
    for (const category of Object.keys(TARGETS)) {
        for (const ref of lhr.categories[category].auditRefs) {
            const audit = lhr.audits[ref.id];
            if (audit.score !== null && audit.score < 1 && (ref.weight > 0 || MUST_PASS.includes(ref.id)))
                console.log(`  below 1: ${category} ${ref.id} ${audit.score} ${audit.displayValue ?? ''}`);
        }
    }
    for (const id of MUST_PASS) {
        const audit = lhr.audits[id];
        if (audit && audit.score !== null && audit.score < 1 && audit.scoreDisplayMode !== 'informative'
            && audit.scoreDisplayMode !== 'notApplicable') {
            failed = true;
            console.error(`audit ${id} fails: ${audit.title} ${audit.displayValue ?? ''}`);
        }
    }
} finally {
    await chrome.kill();
    await site.close();
}
process.exitCode = failed ? 1 : 0;
