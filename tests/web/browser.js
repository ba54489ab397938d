// Debian's Chromium, headless, driven through the DevTools protocol, and the
// pages of the site it opens with every console error and page error kept.
import puppeteer from 'puppeteer-core';

export const chromium = process.env.CHROMIUM ?? '/usr/bin/chromium';

// A page fails its test on these; a hang is caught by the test's timeout.
export const waitlimit = 120_000;

export function launch() {
    return puppeteer.launch({
        executablePath: chromium,
        headless: true,
        // Tests run as root in CI, where Chromium's sandbox cannot start.
        args: ['--no-sandbox', '--disable-gpu', '--window-size=1400,1000'],
    });
}

// Opens `url` in a new tab; `errors` collects what the page reports as errors.
export async function open(browser, url) {
    const page = await browser.newPage();
    await page.setViewport({width: 1400, height: 1000});
    const errors = [];
    page.on('console', (message) => {
        if (message.type() === 'error') errors.push(message.text());
    });
    page.on('pageerror', (error) => errors.push(error.message));
    page.on(
        'requestfailed',
        (request) => errors.push(`${request.url()}: ${request.failure()?.errorText}`));
    await page.goto(url, {waitUntil: 'load'});
    return {page, errors};
}

// The text of the element once it has some.
export async function textof(page, selector) {
    await page.waitForFunction(
        (s) => document.querySelector(s)?.textContent.trim() !== '', {timeout: waitlimit},
        selector);
    return page.$eval(selector, (element) => element.textContent.trim());
}
