// Debian's chromium, headless, driven over its DevTools pipe (no extra
// packages: the protocol's messages are JSON ended by a NUL on fds 3 and 4).
import {spawn} from 'node:child_process';

export const chromiumFlags = ['--headless', '--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
  '--no-first-run', '--no-default-browser-check', '--disable-gpu-vsync', '--mute-audio',
  '--autoplay-policy=user-gesture-required'];

export class Browser {
  // profile: the folder that keeps the browser's storage between pages and launches
  static async launch(profile, width, height) {
    const child = spawn(process.env.CHROMIUM || 'chromium',
      [...chromiumFlags, `--user-data-dir=${profile}`, `--window-size=${width},${height}`,
       '--remote-debugging-pipe', 'about:blank'],
      {stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe']});
    const browser = new Browser(child);
    const {targetInfos} = await browser.send('Target.getTargets');
    const page = targetInfos.find((t) => t.type === 'page');
    const {sessionId} = await browser.send('Target.attachToTarget', {targetId: page.targetId, flatten: true});
    browser.session = sessionId;
    browser.target = page.targetId;
    await browser.send('Page.enable', {}, sessionId);
    await browser.send('Runtime.enable', {}, sessionId);
    await browser.send('Emulation.setDeviceMetricsOverride',
      {width, height, deviceScaleFactor: 1, mobile: false}, sessionId);
    return browser;
  }

  constructor(child) {
    this.child = child;
    this.next = 0;
    this.waiting = new Map();
    this.console = [];
    this.events = [];
    this.listeners = new Map();
    let buffer = Buffer.alloc(0);
    child.stdio[4].on('data', (chunk) => {
      buffer = Buffer.concat([buffer, chunk]);
      for (let end; (end = buffer.indexOf(0)) >= 0; buffer = buffer.subarray(end + 1))
        this.receive(JSON.parse(buffer.subarray(0, end).toString()));
    });
    child.stderr.on('data', () => {});
    this.closed = new Promise((resolve) => child.on('exit', resolve));
  }

  receive(message) {
    if (message.id !== undefined) {
      const pending = this.waiting.get(message.id);
      this.waiting.delete(message.id);
      if (message.error) pending.reject(new Error(`${pending.method}: ${message.error.message}`));
      else pending.resolve(message.result);
      return;
    }
    if (message.method === 'Runtime.consoleAPICalled')
      this.console.push(message.params.args.map((a) => a.value ?? a.description).join(' '));
    if (message.method === 'Runtime.exceptionThrown')
      this.console.push('uncaught: ' + (message.params.exceptionDetails.exception?.description ||
                                        message.params.exceptionDetails.text));
    this.events.push(message.method);
    for (const listener of this.listeners.get(message.method) || []) listener(message.params);
  }

  send(method, params = {}, sessionId = undefined) {
    const id = ++this.next;
    const message = {id, method, params};
    if (sessionId) message.sessionId = sessionId;
    this.child.stdio[3].write(JSON.stringify(message) + '\0');
    return new Promise((resolve, reject) => this.waiting.set(id, {resolve, reject, method}));
  }

  page(method, params) { return this.send(method, params, this.session); }

  onEvent(method, listener) {
    this.listeners.set(method, [...(this.listeners.get(method) || []), listener]);
  }

  // Waits until the page has logged a line that `test` accepts; fails after `seconds`.
  async waitForLog(test, seconds) {
    const until = Date.now() + seconds * 1000;
    while (!this.console.some(test)) {
      if (Date.now() > until) throw new Error('timed out waiting for a log line');
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  }

  // Opens `url` in a second tab of this browser (the same profile); returns its session.
  async openTab(url) {
    const {targetId} = await this.send('Target.createTarget', {url});
    const {sessionId} = await this.send('Target.attachToTarget', {targetId, flatten: true});
    return sessionId;
  }

  async evaluate(expression, session = this.session) {
    const {result, exceptionDetails} = await this.send('Runtime.evaluate',
      {expression, awaitPromise: true, returnByValue: true}, session);
    if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception?.description}`);
    return result.value;
  }

  async goto(url) {
    await this.page('Page.navigate', {url});
  }

  // Polls `expression` until it is true; fails after `seconds`.
  async waitFor(expression, seconds) {
    const until = Date.now() + seconds * 1000;
    for (;;) {
      if (await this.evaluate(`!!(${expression})`)) return;
      if (Date.now() > until) throw new Error(`timed out waiting for ${expression}`);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  }

  async screenshot() {
    const {data} = await this.page('Page.captureScreenshot', {format: 'png'});
    return Buffer.from(data, 'base64');
  }

  async close() {
    this.send('Browser.close').catch(() => {});
    const timer = setTimeout(() => this.child.kill('SIGKILL'), 5000);
    await this.closed;
    clearTimeout(timer);
  }
}
