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

  // The storage folder lives in memory and is copied into IndexedDB, which takes
  // a while; a write counts as kept only once it is in the journal, the browser's
  // synchronous localStorage. Each finished write (the rename that ends an atomic
  // write) and each removal of a kept file is journalled before it is made, under
  // its path: "w" and the file's bytes, one character a byte, or "d" for gone. An
  // entry is dropped once a copy into IndexedDB begun after it has finished (and
  // only when it is still that entry); at start the entries are made again over
  // the folder loaded from IndexedDB, which they are newer than. Only the tab
  // holding the storage lock journals and copies.
  const kJournal = 'sweet-treats-journal:';
  const kStorage = '/storage/';
  const kENOSPC = 51;
  const kEIO = 29;
  // the files IndexedDB or the journal holds, whose removal must be journalled
  const kept = new Set();
  // the serial of each path's journal entry, so that a copy drops only what it holds
  const entries = new Map();
  let serial = 0;
  // the time of the last journalled write
  let stamp = 0;
  let journalling = false;
  // The folder could not be loaded: nothing is written then, since a copy would
  // empty IndexedDB and the journal's entries would be replayed over the saves.
  let unloaded = false;

  function latin1(bytes) {
    let text = '';
    for (let i = 0; i < bytes.length; i += 8192) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
    return text;
  }
  function bytesOf(text, from) {
    const bytes = new Uint8Array(text.length - from);
    for (let i = from; i < text.length; ++i) bytes[i - from] = text.charCodeAt(i);
    return bytes;
  }

  // Journals [path, entry] pairs, then runs `change`; when either fails, the
  // journal is as it was and the change is not made (a full journal: ENOSPC).
  function journalled(pairs, change) {
    if (unloaded) {
      console.error('storage: ' + pairs[0][0] + ' is not written: the storage folder could not be loaded');
      throw new FS.ErrnoError(kEIO);
    }
    const before = pairs.map(([path]) => [path, localStorage.getItem(kJournal + path)]);
    const undo = () => before.forEach(([path, entry]) => {
      try {
        if (entry === null) localStorage.removeItem(kJournal + path);
        else localStorage.setItem(kJournal + path, entry);
      } catch (e) { /* as full as before: that entry stays replaced */ }
    });
    try {
      pairs.forEach(([path, entry]) => localStorage.setItem(kJournal + path, entry));
    } catch (e) {
      undo();
      console.error('storage: ' + pairs[0][0] + ' cannot be kept, the journal in localStorage refuses it (' +
                    e.name + '): it is not written');
      throw new FS.ErrnoError(e.name === 'QuotaExceededError' ? kENOSPC : kEIO);
    }
    try {
      change();
    } catch (e) {
      undo();
      throw e;
    }
    pairs.forEach(([path]) => entries.set(path, ++serial));
  }

  function inStorage(path) { return path.startsWith(kStorage) && PATH.normalize(path) === path; }

  function journalRenames(rename) {
    return (from, to) => {
      from = PATH.normalize(from);
      to = PATH.normalize(to);
      if (!inStorage(to) || !FS.isFile(FS.lookupPath(from).node.mode)) return rename(from, to);
      const pairs = [[to, 'w' + latin1(FS.readFile(from))]];
      if (kept.has(from)) pairs.push([from, 'd']);
      journalled(pairs, () => rename(from, to));
      // a copy takes only files whose time differs from their copy's: each write has its own
      stamp = Math.max(Date.now(), stamp + 1);
      FS.utime(to, stamp, stamp);
      kept.delete(from);
      kept.add(to);
      Module.storageSync();
    };
  }
  function journalRemovals(unlink) {
    return (path) => {
      path = PATH.normalize(path);
      if (!kept.has(path)) return unlink(path);
      journalled([[path, 'd']], () => unlink(path));
      kept.delete(path);
      Module.storageSync();
    };
  }

  // Makes the journal's entries over the folder just loaded (they wait for a
  // later start when it could not be loaded), and starts journalling.
  function replayJournal() {
    const paths = unloaded ? [] : Object.keys(localStorage).filter((k) => k.startsWith(kJournal))
      .map((k) => k.slice(kJournal.length));
    for (const path of paths) {
      const entry = localStorage.getItem(kJournal + path);
      if (!inStorage(path) || (entry !== 'd' && entry[0] !== 'w')) {
        console.error('storage: the journal entry for ' + path + ' is not one of the game\'s: it is dropped');
        localStorage.removeItem(kJournal + path);
        continue;
      }
      try {
        if (entry === 'd') {
          if (FS.analyzePath(path).exists) FS.unlink(path);
        } else {
          FS.mkdirTree(PATH.dirname(path));
          FS.writeFile(path, bytesOf(entry, 1));
        }
        entries.set(path, ++serial);
      } catch (e) {
        console.error('storage: the journal entry for ' + path + ' cannot be made: ' + e);
      }
    }
    const walk = (folder) => FS.readdir(folder).filter((n) => n !== '.' && n !== '..').forEach((name) => {
      const path = PATH.join2(folder, name);
      if (FS.isDir(FS.stat(path).mode)) walk(path);
      else kept.add(path);
    });
    walk('/storage');
    FS.rename = journalRenames(FS.rename);
    FS.unlink = journalRemovals(FS.unlink);
    journalling = true;
    if (entries.size) {
      console.log('storage: ' + entries.size + ' writes not yet in IndexedDB were taken from the journal');
      Module.storageSync();
    }
  }

  // Copies of the storage folder into IndexedDB: one at a time, another after it
  // when more was written meanwhile; each drops the journal entries it holds.
  // storageIdle() resolves once all are done.
  let copying = false;
  let again = false;
  let waiting = [];
  Module.storageSync = () => {
    if (!journalling || unloaded) return;
    if (copying) {
      again = true;
      return;
    }
    copying = true;
    const held = new Map(entries);
    FS.syncfs(false, (error) => {
      if (error) console.error('storage: the folder could not be kept in IndexedDB: ' + error);
      else
        held.forEach((at, path) => {
          if (entries.get(path) !== at) return;
          entries.delete(path);
          localStorage.removeItem(kJournal + path);
        });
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
  // a page going out of sight or away may not come back: its copy starts now
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') Module.storageSync();
  });
  window.addEventListener('pagehide', () => Module.storageSync());

  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    // The storage folder as it was left, before the first frame.
    FS.mkdir('/storage');
    FS.mount(IDBFS, {}, '/storage');
    // The journal is made over it once the lock is known (a second tab neither
    // replays nor journals).
    addRunDependency('storage');
    let waitingFor = 2;
    const loaded = () => {
      if (--waitingFor) return;
      if (Module.storageLock !== 'taken') replayJournal();
      removeRunDependency('storage');
    };
    FS.syncfs(true, (error) => {
      if (error) {
        console.error('storage: the folder could not be read from IndexedDB (' + error + '): nothing is written');
        unloaded = true;
      }
      loaded();
    });
    // One tab of the game writes the storage; the lock is held while the page lives.
    if (!navigator.locks) {
      Module.storageLock = 'none';
      loaded();
      return;
    }
    navigator.locks.request('sweet-treats-storage', {ifAvailable: true}, (lock) => {
      Module.storageLock = lock ? 'held' : 'taken';
      loaded();
      return lock ? new Promise(() => {}) : undefined;
    });
  });
})();
