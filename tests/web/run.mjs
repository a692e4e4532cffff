// The page in a real headless browser (Debian's chromium, software WebGL),
// served from the loopback address, beside the native game's own pictures:
//   node tests/web/run.mjs [--quick]
// --quick (CI) plays the first start and one demo; without it every case runs.
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join, resolve} from 'node:path';

import {servePage} from '../../web/serve.mjs';
import {Browser} from './Browser.mjs';
import {demoEvents, demoFile, demoFrames} from './Demos.mjs';
import {comparePictures, decodePng} from './Png.mjs';

const root = resolve(new URL('../..', import.meta.url).pathname);
const dist = join(root, 'build-web', 'dist');
const game = join(root, 'build', 'app', 'sweet-treats');
const golden = join(root, 'tests', 'data', 'game', 'golden');
const quick = process.argv.includes('--quick');
const work = mkdtempSync(join(tmpdir(), 'sweet-treats-web-'));

const kWidth = 540;
const kHeight = 960;
const kSeed = 7;
// frames a first start is shown for
const kStartFrames = 60;
// software WebGL beside the desktop's software OpenGL: a channel may differ by a
// few steps where edges are smoothed; and the page's maths library rounds sines
// and cosines its own way, which moves the edges of rotated particles by a pixel
// here and there (at most half a percent of a demo's picture)
const kTolerance = 8;
const kMaxOffFraction = 0.006;

// the feed the game asks for, answered by the loopback server instead
const kFeedHost = 'feed.sweet-treats.invalid';
let feedAnswer = null;
// requests held open, never answered (an answer of null)
const held = [];
const server = await servePage(dist, 0, (request, response) => {
  if (!request.url.startsWith('/hostile/')) return false;
  const answer = feedAnswer(request.url.slice('/hostile'.length));
  if (!answer) {
    held.push(response);
    return true;
  }
  response.writeHead(answer.status, {'Access-Control-Allow-Origin': '*', 'Content-Type': 'application/octet-stream'});
  // a body sent in parts goes unannounced (chunked), its size known only as it comes
  if (answer.inParts) response.write(answer.body.slice(0, answer.body.length >> 1));
  response.end(answer.inParts ? answer.body.slice(answer.body.length >> 1) : answer.body);
  return true;
});
const origin = `http://127.0.0.1:${server.address().port}`;

function pageUrl(options) {
  const query = new URLSearchParams({seed: String(kSeed), size: `${kWidth}x${kHeight}`, ...options});
  return `${origin}/?${query}`;
}

// The native game, headless, on `storage`: its last frame and its storage's files.
function native(storage, args) {
  const shot = join(work, `native-${Math.random().toString(36).slice(2)}.png`);
  execFileSync(game, ['--headless', '--seed', String(kSeed), '--size', `${kWidth}x${kHeight}`, '--storage', storage,
    '--screenshot', shot, ...args], {stdio: 'ignore'});
  return decodePng(readFileSync(shot));
}

// The native first start, once: its picture and its storage (work/native-first).
let firstStart = null;
function nativeFirstStart() {
  const storage = join(work, 'native-first');
  firstStart = firstStart || {storage, picture: native(storage, ['--frames', String(kStartFrames)])};
  return firstStart;
}

function nativeFile(storage, name) { return readFileSync(join(storage, name), 'utf8'); }

// Runs `run` with a new browser on `profile`, closed however `run` ends; returns what `run` does.
async function inBrowser(profile, run) {
  const browser = await Browser.launch(join(work, profile), kWidth, kHeight);
  try {
    return await run(browser);
  } finally {
    await browser.close();
  }
}

// Loads the page and waits until it has stopped at its last frame and, unless
// told not to, its storage is in IndexedDB.
async function play(browser, options, seconds, idle = true) {
  await browser.goto(pageUrl(options));
  await browser.waitFor('window.Module && (Module.stopped || Module.fault)', seconds);
  const fault = await browser.evaluate('Module.fault');
  if (fault) throw new Error(`the page stopped: ${fault}`);
  if (idle) await browser.evaluate('Module.storageIdle()');
}

// Holds the page's IndexedDB, so that no copy of its storage folder into it
// finishes from then on, as when the page goes away right after a write.
const kHoldCopies = `new Promise((resolve) => {
  const open = indexedDB.open('/storage');
  open.onsuccess = () => {
    const store = open.result.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA');
    const spin = () => { store.get('/storage').onsuccess = spin; };
    spin();
    resolve(window.copiesHeld = true);
  };
})`;
// A page script that runs `code` once the page has drawn its tenth frame, its first start written.
function fromFrame10(code) {
  return `const waiting = setInterval(() => {
    if (!(window.Module && Module.frame >= 10)) return;
    clearInterval(waiting);
    ${code};
  }, 5);`;
}
const kHoldCopiesFromFrame10 = fromFrame10(kHoldCopies);
const kJournalled = `Object.keys(localStorage).filter((k) => k.startsWith('sweet-treats-journal:'))`;

async function pageFile(browser, name) {
  return browser.evaluate(`(() => { try { return FS.readFile('/storage/${name}', {encoding: 'utf8'}); }
                                    catch (e) { return null; } })()`);
}

async function pagePictures(browser) {
  return browser.evaluate(`(() => { try {
      return FS.readdir('/storage/screenshot').filter((n) => n.endsWith('.png')).map((n) => {
        const bytes = FS.readFile('/storage/screenshot/' + n);
        let text = '';
        for (let i = 0; i < bytes.length; i += 8192) text += String.fromCharCode(...bytes.subarray(i, i + 8192));
        return [n, btoa(text)];
      }); } catch (e) { return []; } })()`);
}

function expectLike(picture, expected, what) {
  const d = comparePictures(picture, expected, kTolerance);
  if (!d.sameSize) throw new Error(`${what}: ${picture.width}x${picture.height}, not ${expected.width}x${expected.height}`);
  if (d.fraction > kMaxOffFraction)
    throw new Error(`${what}: ${d.off} pixels differ by more than ${kTolerance} (worst ${d.worst})`);
}

function expect(condition, what) {
  if (!condition) throw new Error(what);
}

// Plays a demo script in a fresh profile to the one picture it keeps, the native
// game's approved one, then ends the page with `end` (the browser), by default
// once its storage is in IndexedDB; returns the picture's name. `holdCopies`
// keeps every copy into IndexedDB after the first start from finishing.
async function playDemo(name, profile, {holdCopies = false, end = null} = {}) {
  return inBrowser(profile, async (browser) => {
    if (holdCopies) await browser.page('Page.addScriptToEvaluateOnNewDocument', {source: kHoldCopiesFromFrame10});
    await play(browser, {script: `demo/${name}.json`, frames: String(demoFrames(name))}, 120, !holdCopies);
    const pictures = await pagePictures(browser);
    expect(pictures.length === 1, `${pictures.length} pictures in the gallery, not 1`);
    expectLike(decodePng(Buffer.from(pictures[0][1], 'base64')),
      decodePng(readFileSync(join(golden, `${name}.png`))), `the ${name} picture`);
    if (holdCopies) expect(await browser.evaluate('window.copiesHeld === true'), 'IndexedDB was not held');
    if (end) await end(browser);
    return pictures[0][0];
  });
}

// The native game's cake demo and its returning player's menu, on work/native-cake.
let nativeCake = null;
function nativeCakeReturning() {
  const storage = join(work, 'native-cake');
  if (!nativeCake) {
    native(storage, ['--script', demoFile('cake')]);
    nativeCake = native(storage, ['--frames', String(kStartFrames)]);
  }
  return {storage, returning: nativeCake};
}

// A new browser on `profile`, where the cake demo kept `picture`: it shows the
// returning player's menu as the native game does, with the same privacy
// acceptance, saved scenes and gallery picture, and its journal is empty once
// its storage is in IndexedDB.
async function expectCakeKept(profile, picture) {
  const {storage, returning} = nativeCakeReturning();
  await inBrowser(profile, async (browser) => {
    await play(browser, {frames: String(kStartFrames)}, 30);
    expectLike(decodePng(await browser.screenshot()), returning, 'the returning player\'s menu');
    expect(await pageFile(browser, 'privacypolicy.txt') === nativeFile(storage, 'privacypolicy.txt'),
      'the privacy acceptance is not kept as the native game keeps it');
    expect(await pageFile(browser, 'ptddata.txt') === nativeFile(storage, 'ptddata.txt'),
      'the saved scenes differ from the native game\'s');
    const pictures = (await pagePictures(browser)).map((p) => p[0]);
    expect(pictures.length === 1 && pictures[0] === picture, `the gallery holds ${pictures}, not ${picture}`);
    expect((await pageFile(browser, 'ingamegallery.txt') || '').includes(picture), 'the gallery index lost the picture');
    const journalled = await browser.evaluate(kJournalled);
    expect(journalled.length === 0, `the journal still holds ${journalled}`);
  });
}

const cases = [];
function test(name, run, inQuick = false) { if (!quick || inQuick) cases.push({name, run}); }

test('the first start draws as the native game does', async () => {
  await inBrowser('first-start', async (browser) => {
    await play(browser, {frames: String(kStartFrames)}, 30);
    expectLike(decodePng(await browser.screenshot()), nativeFirstStart().picture, 'the first start');
  });
}, true);

for (const name of ['popsicle', 'scoop'])
  test(`the ${name} demo plays to its picture`, () => playDemo(name, `demo-${name}`));

test('the cake demo plays to its picture; a reload finds the returning player, the cake and its picture', async () => {
  // a new browser on the same profile: the page was closed and opened again
  await expectCakeKept('demo-cake', await playDemo('cake', 'demo-cake'));
}, true);

// Ways a page ends before its last writes are in IndexedDB.
const pageEnds = {
  'closed': (browser) => browser.send('Target.closeTarget', {targetId: browser.target}),
  'navigated away': (browser) => browser.goto('about:blank'),
  // as a browser does to a page out of sight, and then to free its memory
  'frozen and discarded': async (browser) => {
    await browser.page('Page.setWebLifecycleState', {state: 'frozen'});
    await browser.page('Inspector.enable');
    const crashed = new Promise((resolve) => browser.onEvent('Inspector.targetCrashed', resolve));
    browser.page('Page.crash').catch(() => {});
    await crashed;
  },
};
for (const [how, end] of Object.entries(pageEnds))
  test(`a page ${how} right after its saves keeps them`, async () => {
    const profile = `kept-${how}`;
    await expectCakeKept(profile, await playDemo('cake', profile, {holdCopies: true, end}));
  }, how === 'closed');

// The gallery demo deletes the cake's picture; the page is closed before any
// copy into IndexedDB has finished. The next start finds it gone, from the
// folder and from the gallery's index.
test('a picture deleted in the gallery right before the page is closed stays deleted', async () => {
  const picture = await playDemo('cake', 'deleted');
  await inBrowser('deleted', async (browser) => {
    await browser.page('Page.addScriptToEvaluateOnNewDocument', {source: kHoldCopiesFromFrame10});
    await play(browser, {script: 'demo/gallery.json', frames: String(demoFrames('gallery'))}, 60, false);
    expect(await browser.evaluate('window.copiesHeld === true'), 'IndexedDB was not held');
    expect((await pagePictures(browser)).length === 0, 'the gallery demo deleted nothing');
    await browser.send('Target.closeTarget', {targetId: browser.target});
  });
  await inBrowser('deleted', async (reopened) => {
    await play(reopened, {frames: String(kStartFrames)}, 30);
    const pictures = (await pagePictures(reopened)).map((p) => p[0]);
    expect(!pictures.includes(picture), `the deleted ${picture} came back`);
    expect(!(await pageFile(reopened, 'ingamegallery.txt') || '').includes(picture), 'the gallery index lists it again');
  });
});

// IndexedDB refuses the page's first opening (the load of the folder) and
// takes the later ones: what that page writes is never copied over the saves
// IndexedDB holds, which the next start finds as they were.
test('a page whose folder could not be loaded copies nothing over the saves kept', async () => {
  const picture = await playDemo('cake', 'unloaded');
  const refuseFirstOpen = `const open = indexedDB.open.bind(indexedDB);
    let refused = false;
    indexedDB.open = (...args) => {
      if (refused) return open(...args);
      refused = true;
      throw new DOMException('refused', 'UnknownError');
    };`;
  await inBrowser('unloaded', async (browser) => {
    await browser.page('Page.addScriptToEvaluateOnNewDocument', {source: refuseFirstOpen});
    await play(browser, {frames: String(kStartFrames)}, 30);
    expect(browser.console.some((l) => l.includes('the folder could not be read from IndexedDB')),
      'the load did not fail');
    expect(browser.console.some((l) => l.includes('ptddata.txt is not written: the storage folder could not be loaded')),
      'no error line said why the saves failed');
  });
  await expectCakeKept('unloaded', picture);
});

// localStorage filled from the tenth frame on, once the first start is written:
// every save of the cake demo fails with an error line, and the first start's
// files stay, in the page and on the next start.
test('saves the full journal refuses fail with an error line and leave the last good files', async () => {
  const fill = fromFrame10(`for (let size = 1 << 20; size >= 1; size >>= 1)
      try { for (let i = 0; ; ++i) localStorage.setItem('filler-' + size + '-' + i, 'x'.repeat(size)); } catch (e) {}`);
  const {storage} = nativeFirstStart();
  await inBrowser('full-journal', async (browser) => {
    await browser.page('Page.addScriptToEvaluateOnNewDocument', {source: fill});
    await play(browser, {script: 'demo/cake.json', frames: String(demoFrames('cake'))}, 120);
    expect(browser.console.some((l) => /cannot write \/storage\/ptddata.txt \(rename\): No space left on device/.test(l)) &&
      browser.console.some((l) => l.includes('ptddata.txt cannot be kept, the journal in localStorage refuses it')),
      'no error line said why the saves failed');
    expect(await pageFile(browser, 'ptddata.txt') === nativeFile(storage, 'ptddata.txt'), 'the last good ptddata.txt was replaced');
    expect((await pagePictures(browser)).length === 0, 'a picture was kept');
  });
  await inBrowser('full-journal', async (reopened) => {
    await play(reopened, {frames: String(kStartFrames)}, 30);
    expect(await pageFile(reopened, 'ptddata.txt') === nativeFile(storage, 'ptddata.txt'),
      'the next start does not find the last good ptddata.txt');
  });
});

test('a second tab on the same storage says so and plays nothing', async () => {
  await inBrowser('two-tabs', async (browser) => {
    await play(browser, {frames: String(kStartFrames)}, 30);
    const second = await browser.openTab(pageUrl({frames: String(kStartFrames)}));
    const until = Date.now() + 30000;
    let fault = null;
    while (!(fault = await browser.evaluate('window.Module && Module.fault', second).catch(() => null))) {
      expect(Date.now() < until, 'the second tab said nothing');
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    expect(fault.includes('another game is running on the storage folder'), `the second tab said "${fault}"`);
    expect(!(await browser.evaluate('Module.frame', second)), 'the second tab played');
    const journalled = await browser.evaluate(`(() => {
      FS.writeFile('/storage/.x.txt.1-1.tmp', 'x');
      FS.rename('/storage/.x.txt.1-1.tmp', '/storage/x.txt');
      return ${kJournalled};
    })()`, second);
    expect(journalled.length === 0, `the second tab journalled ${journalled}`);
  });
});

// A page script run before the game starts (the content is loaded, the game not yet begun).
function beforeStart(code) { return `window.Module = {onRuntimeInitialized() { ${code} }};`; }
// ...that adds a script of `events` to the content as demo/NAME.json
function withScript(name, events) {
  const text = JSON.stringify({size: [kWidth, kHeight], events});
  return beforeStart(`FS.writeFile('/content/demo/${name}.json', ${JSON.stringify(text)});`);
}
// `events` as a script file for the native game
function nativeScript(events) {
  const file = join(work, `script-${Math.random().toString(36).slice(2)}.json`);
  writeFileSync(file, JSON.stringify({size: [kWidth, kHeight], events}));
  return file;
}
// a script's position (origin bottom left, y up) on the page (origin top left)
const onPage = ([x, y]) => [x, kHeight - y];
const settle = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
function within(promise, seconds, what) {
  return Promise.race([promise, settle(seconds * 1000).then(() => { throw new Error(`no ${what} within ${seconds} s`); })]);
}

// Two fingers through the browser's touch events: the first drags the scoop
// to B, the second presses on it there and moves to C, then the first moves on
// to D, both held. The scoop must lie where the native game's pointer 0 left
// it, the second pointer taking nothing.
test('a second finger never takes the scoop the first one drags', async () => {
  const enter = demoEvents('scoop').filter((e) => e.frame <= 128);
  const [a, b, c, d] = [[460, 122.5], [300, 500], [100, 700], [200, 350]];
  const steps = (from, to, n = 20) => Array.from({length: n}, (_, k) =>
    [from[0] + (to[0] - from[0]) * (k + 1) / n, from[1] + (to[1] - from[1]) * (k + 1) / n]);
  const drags = [];
  let frame = 169;
  const drag = (pointer, from, to) => {
    drags.push({frame: frame++, down: from, pointer});
    for (const at of steps(from, to)) drags.push({frame: frame++, move: at, pointer});
  };
  drag(0, a, b);
  drag(1, b, c);
  for (const at of steps(b, d)) drags.push({frame: frame++, move: at, pointer: 0});
  const expected = native(join(work, 'native-fingers'),
    ['--frames', String(frame + 30), '--script', nativeScript([...enter, ...drags])]);

  await inBrowser('fingers', async (browser) => {
    await browser.page('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 5});
    await browser.page('Page.addScriptToEvaluateOnNewDocument', {source: withScript('fingers', enter)});
    await browser.goto(pageUrl({script: 'demo/fingers.json'}));
    await browser.waitFor('window.Module && Module.frame >= 169', 30);
    const fingers = [];
    const touch = async (type) => {
      await browser.page('Input.dispatchTouchEvent', {type, touchPoints: fingers.filter(Boolean).map(
        ({id, at}) => ({x: onPage(at)[0], y: onPage(at)[1], id, radiusX: 1, radiusY: 1, force: 1}))});
      await settle(20);
    };
    const press = async (id, at) => { fingers[id] = {id, at}; await touch('touchStart'); };
    const move = async (id, from, to) => {
      for (const at of steps(from, to)) { fingers[id].at = at; await touch('touchMove'); }
    };
    await press(0, a);
    await move(0, a, b);
    await press(1, b);
    await move(1, b, c);
    await move(0, b, d);
    await settle(500);
    expectLike(decodePng(await browser.screenshot()), expected, 'the scoop held by the first finger');
    fingers.length = 0;
    await touch('touchEnd');
  });
});

// The popsicle demo with its camera saving to the player's photos: the picture
// arrives as a download, a PNG of the game's area, and the gallery stays empty.
test('a picture saved to the player\'s photos arrives as a PNG download', async () => {
  const downloads = mkdtempSync(join(work, 'downloads-'));
  await inBrowser('photos', async (browser) => {
    await browser.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads, eventsEnabled: true});
    const downloaded = new Promise((resolve) =>
      browser.onEvent('Browser.downloadProgress', (p) => p.state === 'completed' && resolve()));
    await browser.page('Page.addScriptToEvaluateOnNewDocument', {source: beforeStart(`
      const path = '/content/scenes/popsicle.json';
      const scene = JSON.parse(FS.readFile(path, {encoding: 'utf8'}));
      const toPhotos = (node) => {
        if (!node || typeof node !== 'object') return;
        if (node.type === 'PtdScreenCapture') node.m_saveToPhoneGallery = true;
        Object.values(node).forEach(toPhotos);
      };
      toPhotos(scene);
      FS.writeFile(path, JSON.stringify(scene));`)});
    await play(browser, {script: 'demo/popsicle.json', frames: String(demoFrames('popsicle'))}, 120);
    await within(downloaded, 10, 'download');
    const files = readdirSync(downloads);
    expect(files.length === 1 && files[0].endsWith('.png'), `the downloads are ${files}`);
    const picture = decodePng(readFileSync(join(downloads, files[0])));
    expect(picture.width === kWidth && picture.height === kHeight, `the download is ${picture.width}x${picture.height}`);
    expect((await pagePictures(browser)).length === 0, 'the picture went to the gallery too');
  });
});

// The first start's privacy policy link asks the grown-up gate; the gate's
// question and buttons are the native game's at the same seed and frame.
const kPrivacyLink = [270, 480];
const kGateFrame = 100;
function nativeGate() {
  const events = [{frame: 70, down: kPrivacyLink}, {frame: 72, up: kPrivacyLink}];
  const storage = join(work, 'native-gate');
  const dump = join(work, 'gate.json');
  native(storage, ['--frames', String(kGateFrame), '--script', nativeScript(events), '--dump', dump]);
  const nodes = JSON.parse(readFileSync(dump, 'utf8')).nodes;
  const words = ['two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine'];
  const question = nodes.find((n) => n.path === 'GrownUpGate/Panel/Question').text.text;
  const [x, y] = question.match(/what is (\w+) plus (\w+)/).slice(1).map((w) => words.indexOf(w) + 2);
  const answers = nodes.filter((n) => /^GrownUpGate\/Panel\/Answer\d\/Label$/.test(n.path))
    .map((n) => ({at: n.rect.position.slice(0, 2), right: Number(n.text.text) === x + y}));
  return {events, right: answers.find((a) => a.right).at, wrong: answers.find((a) => !a.right).at};
}

const gateAnswers = {
  'the right answer opens the privacy policy in a new tab': 'right',
  'a wrong answer opens no tab': 'wrong',
  'the gate left unanswered opens no tab': null,
};
for (const [name, answer] of Object.entries(gateAnswers)) {
  test(`the grown-up gate: ${name}`, async () => {
    const gate = nativeGate();
    await inBrowser(`gate-${answer}`, async (browser) => {
      const opened = [];
      await browser.send('Target.setDiscoverTargets', {discover: true});
      const seen = ({targetInfo}) => targetInfo.targetId !== browser.target && targetInfo.type === 'page' &&
        opened.push(targetInfo.url);
      browser.onEvent('Target.targetCreated', seen);
      browser.onEvent('Target.targetInfoChanged', seen);
      await browser.page('Page.addScriptToEvaluateOnNewDocument', {source: withScript('gate', gate.events)});
      await browser.goto(pageUrl({script: 'demo/gate.json', lang: 'en'}));
      await browser.waitFor(`window.Module && Module.frame >= ${kGateFrame}`, 30);
      expect(opened.length === 0, `a tab opened before the gate was answered: ${opened}`);
      if (answer) {
        const [x, y] = onPage(gate[answer]);
        for (const type of ['mousePressed', 'mouseReleased'])
          await browser.page('Input.dispatchMouseEvent', {type, x, y, button: 'left', clickCount: 1});
      }
      const address = 'https://sweet-treats.invalid/privacy';
      if (answer === 'right') {
        // the page goes out of sight behind the new tab, and pauses
        for (const until = Date.now() + 10000; !opened.includes(address) && Date.now() < until;) await settle(50);
        expect(opened.includes(address), `the tabs opened are ${opened}, not ${address}`);
      } else {
        if (answer) await browser.waitForLog((l) => l.includes('the grown-up gate was answered wrongly'), 10);
        await browser.waitFor(`Module.frame >= ${kGateFrame + 60}`, 30);
        await settle(500);
        expect(opened.length === 0, `tabs opened: ${opened}`);
      }
    });
  });
}

// Each answers the feed's requests (path → {status, body}); "@" in a feed is the loopback server.
const hostileFeeds = {
  'a server error': () => ({status: 500, body: 'oops'}),
  'no feed at all': () => ({status: 200, body: '<html>hello</html>'}),
  'an icon named to climb out of its folder': (path) => path.endsWith('.json')
    ? {status: 200, body: '{"banners":[{"img":"@/hostile/icons/..%2f..%2fptddata.txt","url":""}],"popups":[]}'}
    : {status: 200, body: 'not a picture'},
  'an icon that is no picture': (path) => path.endsWith('.json')
    ? {status: 200, body: '{"banners":[{"img":"@/hostile/icons/x.png","url":""}],"popups":[]}'}
    : {status: 200, body: 'GIF89a not a png'},
};
// Has the loopback server answer `browser`'s requests to the feed's host with `answer`.
async function answerFeed(browser, answer) {
  feedAnswer = (path) => {
    const a = answer(path);
    return a && {...a, body: a.body.replaceAll('@', origin)};
  };
  await browser.page('Fetch.enable', {patterns: [{urlPattern: `*${kFeedHost}*`}]});
  browser.onEvent('Fetch.requestPaused', ({requestId, request}) => {
    const path = new URL(request.url).pathname;
    browser.page('Fetch.continueRequest', {requestId, url: `${origin}/hostile${path}`}).catch(() => {});
  });
}

// A hostile feed, answered by `answer`, that the game refuses with a line `refused` accepts.
function testHostileFeed(name, answer, refused = /Load Failed|is not readable|is refused/) {
  test(`a hostile feed (${name}) changes nothing`, async () => {
    await inBrowser(`hostile-${name}`, async (browser) => {
      await answerFeed(browser, answer);
      await play(browser, {frames: String(kStartFrames)}, 30);
      await browser.waitForLog((l) => refused.test(l), 10);
      await browser.evaluate('Module.storageIdle()');
      const {storage} = nativeFirstStart();
      for (const file of ['ptddata.txt', 'crosspromo.txt'])
        expect(await pageFile(browser, file) === nativeFile(storage, file), `${file} is not as without a feed`);
      const stored = await browser.evaluate(`FS.readdir('/storage').filter((n) => n[0] !== '.')`);
      for (const entry of stored)
        expect(['crosspromo', 'screenshot'].includes(entry) || entry.endsWith('.txt'), `it left ${entry}`);
      const icons = await browser.evaluate(`(() => { try { return FS.readdir('/storage/crosspromo'); }
                                                     catch (e) { return []; } })()`);
      for (const icon of icons.filter((n) => n[0] !== '.')) expect(icon.endsWith('.png'), `it left crosspromo/${icon}`);
    });
  });
}
for (const [name, answer] of Object.entries(hostileFeeds)) testHostileFeed(name, answer);
// a byte more than a feed may be (1 MiB), announced or found as it comes: the transfer is cut off
const kTooLargeFeed = 'x'.repeat((1 << 20) + 1);
for (const inParts of [false, true])
  testHostileFeed(inParts ? 'a feed that grows too large' : 'a feed announced too large',
    () => ({status: 200, body: kTooLargeFeed, inParts}),
    /Load Failed the answer is larger than 1048576 bytes -- DataProcessingError/);

// The feed's host takes the request and never answers: the connect time-out
// (10 s, well before the whole transfer's 30 s) ends it as a connection error.
test('a feed whose host never answers ends at the connect time-out', async () => {
  await inBrowser('silent-feed', async (browser) => {
    await answerFeed(browser, () => null);
    // playing on: the transfer's end is taken in a frame
    await browser.goto(pageUrl({}));
    await browser.waitForLog((l) => l.includes('Load Failed no answer within 10000 ms -- ConnectionError'), 20);
  });
});

let passed = 0;
let failed = 0;
for (const c of cases) {
  const started = Date.now();
  try {
    await c.run();
    ++passed;
    console.log(`ok - ${c.name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  } catch (error) {
    ++failed;
    console.log(`not ok - ${c.name}: ${error.message}`);
  }
}
held.forEach((response) => response.destroy());
server.close();
rmSync(work, {recursive: true, force: true});
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
