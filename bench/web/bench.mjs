// The page's figures beside the native game's, on this machine, both drawing in
// software (the page with chromium's SwiftShader WebGL, the game with Mesa's
// llvmpipe under Xvfb): node bench/web/bench.mjs (after ./web.sh --build-only)
//   - the download: the page's js, wasm and data, uncompressed (goal <= 10 MB)
//   - the first frame: from the start of the page's load from loopback (goal <= 2 s)
//   - the frame time of each play scene's demo, page and game (goal: page <= 2 x game)
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync, statSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join, resolve} from 'node:path';

import {Browser} from '../../tests/web/Browser.mjs';
import {demoFile, demoFrames} from '../../tests/web/Demos.mjs';
import {servePage} from '../../web/serve.mjs';

const root = resolve(new URL('../..', import.meta.url).pathname);
const dist = join(root, 'build-web', 'dist');
const game = join(root, 'build', 'app', 'sweet-treats');
const work = mkdtempSync(join(tmpdir(), 'sweet-treats-bench-'));
const size = [540, 960];
const server = await servePage(dist, 0);
const origin = `http://127.0.0.1:${server.address().port}`;

const bytes = ['sweet-treats.js', 'sweet-treats.wasm', 'sweet-treats.data'].map((f) => statSync(join(dist, f)).size);
console.log(`download: ${(bytes.reduce((a, b) => a + b) / 1e6).toFixed(2)} MB (js ${(bytes[0] / 1e6).toFixed(2)}, ` +
            `wasm ${(bytes[1] / 1e6).toFixed(2)}, data ${(bytes[2] / 1e6).toFixed(2)})`);

// the first frame of a first start, the median of five fresh profiles
const firsts = [];
for (let i = 0; i < 5; ++i) {
  const browser = await Browser.launch(join(work, `first-${i}`), ...size);
  await browser.goto(`${origin}/?seed=7&frames=10&size=${size.join('x')}`);
  await browser.waitFor('window.Module && Module.stopped', 30);
  firsts.push(await browser.evaluate('Module.firstFrameMs'));
  await browser.close();
}
firsts.sort((a, b) => a - b);
console.log(`first frame: ${firsts[2].toFixed(0)} ms after the page began to load (of ${firsts.map(Math.round)})`);

const median = (stats) => stats.frame_ms.median;
console.log('demo      page frame (ms, median / p95)   game frame (ms, median / p95)   page / game');
for (const demo of ['popsicle', 'scoop', 'cake']) {
  const frames = demoFrames(demo);
  const browser = await Browser.launch(join(work, `page-${demo}`), ...size);
  await browser.goto(`${origin}/?seed=7&size=${size.join('x')}&script=demo/${demo}.json&frames=${frames}`);
  await browser.waitFor('window.Module && Module.stopped', 180);
  const page = JSON.parse(await browser.evaluate('UTF8ToString(Module._pavrel_page_stats())'));
  await browser.close();
  const report = join(work, `${demo}.json`);
  execFileSync('xvfb-run', ['-a', '-s', '-screen 0 1280x1024x24', game, '--seed', '7', '--size', size.join('x'),
    '--script', demoFile(demo), '--frames', String(frames), '--stats', report,
    '--storage', join(work, `game-${demo}`)], {stdio: 'ignore', env: {...process.env, SDL_AUDIODRIVER: 'dummy'}});
  const native = JSON.parse(readFileSync(report, 'utf8'));
  const p = (s, k) => s.frame_ms[k].toFixed(2);
  console.log(`${demo.padEnd(9)} ${p(page, 'median')} / ${p(page, 'p95')}`.padEnd(42) +
              `${p(native, 'median')} / ${p(native, 'p95')}`.padEnd(32) + (median(page) / median(native)).toFixed(2));
}
server.close();
rmSync(work, {recursive: true, force: true});
