// The page's content: node web/content.mjs NATIVE_CONTENT PAGE_CONTENT
// A copy of what the native build made, lighter to download: sprites packed in
// an atlas are left out (the atlas serves them), and sounds are mono at half
// the rate of the native ones (music: a third, 16 kHz), which the game
// resamples when it loads them.
import {cpSync, mkdirSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync} from 'node:fs';
import {basename, dirname, join, relative} from 'node:path';

const [from, to] = process.argv.slice(2);
// the rate divisors of effects and of music
const kEffectStep = 2;
const kMusicStep = 3;

function files(folder) {
  return readdirSync(folder, {recursive: true}).map((f) => join(folder, f)).filter((f) => statSync(f).isFile());
}

// 16-bit PCM: the channels mixed to one, then every `step` frames averaged into one.
function lighterWav(bytes, step) {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  let at = 12, rate = 0, channels = 0, bits = 0, data = null;
  while (at + 8 <= bytes.length) {
    const id = bytes.toString('latin1', at, at + 4);
    const size = view.getUint32(at + 4, true);
    if (id === 'fmt ') {
      channels = view.getUint16(at + 10, true);
      rate = view.getUint32(at + 12, true);
      bits = view.getUint16(at + 22, true);
    } else if (id === 'data') {
      data = [at + 8, Math.min(size, bytes.length - at - 8)];
    }
    at += 8 + size + (size & 1);
  }
  if (bits !== 16 || !data || !channels) throw new Error('not 16-bit PCM');
  const frames = Math.floor(data[1] / (2 * channels));
  const out = Buffer.alloc(44 + 2 * Math.floor(frames / step));
  for (let f = 0, o = 44; f + step <= frames; f += step, o += 2) {
    let sum = 0;
    for (let k = 0; k < step; ++k)
      for (let c = 0; c < channels; ++c) sum += view.getInt16(data[0] + 2 * ((f + k) * channels + c), true);
    out.writeInt16LE(Math.round(sum / (step * channels)), o);
  }
  const outRate = Math.round(rate / step);
  out.write('RIFF', 0, 'latin1');
  out.writeUInt32LE(out.length - 8, 4);
  out.write('WAVEfmt ', 8, 'latin1');
  out.writeUInt32LE(16, 16);
  out.writeUInt16LE(1, 20);
  out.writeUInt16LE(1, 22);
  out.writeUInt32LE(outRate, 24);
  out.writeUInt32LE(outRate * 2, 28);
  out.writeUInt16LE(2, 32);
  out.writeUInt16LE(16, 34);
  out.write('data', 36, 'latin1');
  out.writeUInt32LE(out.length - 44, 40);
  return out;
}

const packed = new Set();
for (const index of files(join(from, 'atlases')).filter((f) => f.endsWith('.json'))) {
  const folder = basename(index, '.json');
  for (const name of Object.keys(JSON.parse(readFileSync(index, 'utf8')).sprites || {}))
    packed.add(`${folder}/${name}.png`);
}

rmSync(to, {recursive: true, force: true});
for (const file of files(from)) {
  const name = relative(from, file);
  const target = join(to, name);
  if (name.endsWith('.tmp')) continue;
  if (name.startsWith('sprites/') && packed.has(relative('sprites', name))) continue;
  mkdirSync(dirname(target), {recursive: true});
  if (name.startsWith('sounds/') && name.endsWith('.wav'))
    writeFileSync(target, lighterWav(readFileSync(file), name.startsWith('sounds/bgm/') ? kMusicStep : kEffectStep));
  else
    cpSync(file, target);
}
