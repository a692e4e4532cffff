// Reads 8-bit RGB and RGBA PNG files (what chromium's screenshots and the
// game's pictures are) into {width, height, rgba}.
import {inflateSync} from 'node:zlib';

export function decodePng(bytes) {
  let at = 8, width = 0, height = 0, channels = 0;
  const data = [];
  while (at < bytes.length) {
    const size = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const chunk = bytes.subarray(at + 8, at + 8 + size);
    if (type === 'IHDR') {
      width = chunk.readUInt32BE(0);
      height = chunk.readUInt32BE(4);
      if (chunk[8] !== 8 || chunk[12] !== 0 || (chunk[9] !== 2 && chunk[9] !== 6))
        throw new Error('only 8-bit RGB or RGBA pictures, not interlaced');
      channels = chunk[9] === 6 ? 4 : 3;
    } else if (type === 'IDAT') {
      data.push(chunk);
    }
    at += 12 + size;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? rows[y * stride + x - channels] : 0;
      const b = y > 0 ? rows[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? rows[(y - 1) * stride + x - channels] : 0;
      let v = line[x];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      rows[y * stride + x] = v & 255;
    }
  }
  const rgba = Buffer.alloc(width * height * 4, 255);
  for (let i = 0; i < width * height; ++i)
    for (let k = 0; k < channels; ++k) rgba[i * 4 + k] = rows[i * channels + k];
  return {width, height, rgba};
}

// How far two pictures of one size are apart: the pixels off by more than
// `tolerance` in some colour channel, and the largest difference.
export function comparePictures(a, b, tolerance) {
  if (a.width !== b.width || a.height !== b.height)
    return {sameSize: false, off: a.width * a.height, worst: 255};
  let off = 0, worst = 0;
  for (let i = 0; i < a.width * a.height; ++i) {
    let pixel = 0;
    for (let k = 0; k < 3; ++k) pixel = Math.max(pixel, Math.abs(a.rgba[i * 4 + k] - b.rgba[i * 4 + k]));
    worst = Math.max(worst, pixel);
    if (pixel > tolerance) ++off;
  }
  return {sameSize: true, off, worst, fraction: off / (a.width * a.height)};
}
