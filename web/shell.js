// The page around the game (linked in ahead of it): the options from the
// address, the canvas, the storage folder in IndexedDB and its lock.
var Module = typeof Module !== 'undefined' ? Module : {};

(function () {
  const query = new URLSearchParams(location.search);
  const canvas = document.getElementById('canvas');
  Module.canvas = canvas;

  // seed, frames, size (WxH), script (a file inside the content, e.g. demo/cake.json),
  // lang (else the browser's language)
  const args = [];
  for (const name of ['seed', 'frames', 'size', 'script', 'lang']) {
    const value = query.get(name);
    if (value !== null) args.push('--' + name, name === 'size' ? value.replace(',', 'x') : value);
  }
  Module.arguments = args;

  // A size given draws exactly that many pixels at the page's top left, as the
  // desktop's --size does; without one the game fills the window and follows it.
  const size = /^(\d+)[x,](\d+)$/.exec(query.get('size') || '');
  if (size) {
    canvas.style.width = size[1] + 'px';
    canvas.style.height = size[2] + 'px';
  } else {
    canvas.style.width = '100vw';
    canvas.style.height = '100vh';
  }

  Module.showFault = (line) => {
    Module.fault = line;
    const fault = document.getElementById('fault');
    fault.textContent = line;
    fault.hidden = false;
  };
  Module.onAbort = (what) => Module.showFault('the game stopped: ' + what);
  window.addEventListener('error', (event) => Module.showFault('the game stopped: ' + event.message));
  Module.print = (text) => console.log(text);
  Module.printErr = (text) => console.warn(text);

  // Copies of the storage folder into IndexedDB: one at a time, another after it
  // when more was written meanwhile. storageIdle() resolves once all are done.
  let copying = false;
  let again = false;
  let waiting = [];
  Module.storageSync = () => {
    if (Module.storageLock === 'taken') return;
    if (copying) {
      again = true;
      return;
    }
    copying = true;
    FS.syncfs(false, (error) => {
      if (error) console.error('storage: the folder could not be kept in IndexedDB: ' + error);
      copying = false;
      if (again) {
        again = false;
        Module.storageSync();
        return;
      }
      const done = waiting;
      waiting = [];
      done.forEach((resolve) => resolve());
    });
  };
  Module.storageIdle = () => new Promise((resolve) => (copying ? waiting.push(resolve) : resolve()));

  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    // The storage folder as it was left, before the first frame.
    FS.mkdir('/storage');
    FS.mount(IDBFS, {}, '/storage');
    addRunDependency('storage');
    FS.syncfs(true, (error) => {
      if (error) console.error('storage: the folder could not be read from IndexedDB: ' + error);
      removeRunDependency('storage');
    });
    // One tab of the game writes the storage; the lock is held while the page lives.
    if (!navigator.locks) {
      Module.storageLock = 'none';
      return;
    }
    addRunDependency('storage-lock');
    navigator.locks.request('sweet-treats-storage', {ifAvailable: true}, (lock) => {
      Module.storageLock = lock ? 'held' : 'taken';
      removeRunDependency('storage-lock');
      return lock ? new Promise(() => {}) : undefined;
    });
  });
})();
