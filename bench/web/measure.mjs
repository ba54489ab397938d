// The browser build's speed, run by hand (docs/performance.md, In the
// browser): the sandbox's step in headless Chromium against sandbox-run's,
// at the start-up's 1,214 particles, the frames per second of the
// interactive page, and the samples page's rain of 20,000 by the page's own
// counter. Needs make web and a native sandbox-run.
//   node bench/web/measure.mjs build-web/site build/tools/sandbox-run
import {execFileSync} from 'node:child_process';

import {launch, open} from '../../tests/web/browser.js';
import {serve} from '../../tests/web/server.js';

const [site, runner, ...more] = process.argv.slice(2);
if (!site || !runner || more.length > 0) {
    console.error(
        `measure.mjs: takes the site's folder and the native sandbox-run, got ${
            JSON.stringify(process.argv.slice(2))}\n` +
        'usage: node bench/web/measure.mjs build-web/site build/tools/sandbox-run');
    process.exit(2);
}
const frames = 600;
const repeats = 5;

// The least of the repeats: the run the machine disturbed least.
async function least(measure) {
    let best = Infinity;
    for (let i = 0; i < repeats; ++i) best = Math.min(best, await measure());
    return best;
}

function nativems(count) {
    const start = process.hrtime.bigint();
    execFileSync(runner, ['--frames', String(count), '--hash']);
    return Number(process.hrtime.bigint() - start) / 1e6;
}

// From the page's start to its hash, in the page's own clock.
async function pagems(browser, url) {
    const {page} = await open(browser, url);
    await page.waitForFunction(
        () => document.querySelector('#hash').textContent !== '', {timeout: 600_000});
    const ms = await page.evaluate(() => performance.now());
    await page.close();
    return ms;
}

const server = await serve(site);
const browser = await launch();
const nativestep = (await least(() => nativems(frames)) - await least(() => nativems(0))) / frames;
const base = `${server.url}/sandbox.html?hash&frames=`;
const browserstep = (await least(() => pagems(browser, base + frames)) -
                     await least(() => pagems(browser, base + 0))) /
    frames;
console.log(
    `step at 1,214 particles: native ${nativestep.toFixed(3)} ms, Chromium ${
        browserstep.toFixed(3)} ms, ` +
    `${(browserstep / nativestep).toFixed(2)}x`);

const {page} = await open(browser, `${server.url}/sandbox.html`);
await page.waitForFunction(() => document.querySelector('#count').textContent !== '');
const fps = await page.evaluate(() => new Promise((done) => {
                                    let count = 0;
                                    const start = performance.now();
                                    const frame = (now) => {
                                        ++count;
                                        if (now - start < 5000)
                                            requestAnimationFrame(frame);
                                        else
                                            done(count / ((now - start) / 1000));
                                    };
                                    requestAnimationFrame(frame);
                                }));
console.log(`interactive sandbox page: ${fps.toFixed(1)} display frames per second over 5 s`);
await page.close();

// The samples page's rain of 20,000: its Time section's first lines read
// each second for 10 s, once the rain is built (the rate and the times are
// each over the last second).
const rain = await open(browser, `${server.url}/index.html`);
await rain.page.waitForFunction(() => document.querySelector('#scenes').options.length > 0);
await rain.page.evaluate(() => {
    const call = (name, type, types, values) => Module.ccall(name, type, types, values);
    const rainscene = [...document.querySelector('#scenes').options].find(
        (option) => option.text.startsWith('rain'));
    call('samples_select', null, ['number'], [+rainscene.value]);
    const count = call('samples_controls', 'string', [], [])
                      .split('\n')
                      .findIndex((line) => line.startsWith('falling particles|'));
    call('samples_setcontrol', null, ['number', 'number', 'number'], [count, 20000, 1]);
});
await rain.page.waitForFunction(
    () => /particles 20006/.test(document.querySelector('#status').textContent));
const readings = [];
for (let second = 0; second < 10; ++second) {
    await new Promise((done) => setTimeout(done, 1000));
    readings.push(await rain.page.$eval(
        '#times', (element) => element.textContent.split('\n').slice(0, 3).join(', ')));
}
console.log(`samples page, rain of 20,000, each second:\n  ${readings.join('\n  ')}`);
await browser.close();
await server.close();
