// The content's demo scripts, as the page's tests and benchmark play them.
import {readFileSync} from 'node:fs';
import {join, resolve} from 'node:path';

const demoDir = join(resolve(new URL('../..', import.meta.url).pathname), 'content', 'demo');
// frames a demo goes on after its last input (as headless runs do)
const kFramesAfterScript = 30;

export function demoFile(name) { return join(demoDir, `${name}.json`); }

export function demoEvents(name) { return JSON.parse(readFileSync(demoFile(name), 'utf8')).events; }

// the frames a demo is played for
export function demoFrames(name) {
  const events = demoEvents(name);
  return events[events.length - 1].frame + kFramesAfterScript;
}
