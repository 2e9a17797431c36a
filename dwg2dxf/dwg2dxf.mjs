// dwg2dxf: turns a DWG file into a DXF file for Yorvane's DWG import.
//
//   node dwg2dxf.mjs <input.dwg> <output.dxf>
//
// It runs the GPL-3.0 package @mlightcad/libredwg-web (libredwg compiled to
// WebAssembly) as a program of its own: Yorvane starts it with node and
// shares nothing with it but the two files named on its command line.
//
// Exit codes: 0 done (warnings of the reader on stderr), 1 wrong use,
// 2 the reader refused the drawing, 3 the input cannot be read, 4 the output
// cannot be written, 5 node is older than the package needs, 6 the package
// is not installed. Every failure is said in plain words on stderr.
import { readFile, rename, unlink, writeFile } from 'node:fs/promises';
import { basename, dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

export const NEEDED_NODE_MAJOR = 20;
export const EXIT = { done: 0, usage: 1, refused: 2, noInput: 3, noOutput: 4, oldNode: 5, noPackage: 6 };

// libredwg's error bits; 128 and above stop the reading.
const ERROR_BITS = [
  [1, 'a checksum is wrong'],
  [2, 'some data is not supported yet'],
  [4, 'an object class is not handled'],
  [8, 'an object type is invalid'],
  [16, 'a handle is invalid'],
  [32, 'extended data is invalid'],
  [64, 'a value is out of bounds'],
  [128, 'the classes section is missing'],
  [256, 'a section is missing'],
  [512, 'a page is missing'],
  [1024, 'the reader failed inside'],
  [2048, 'the file is not a valid DWG file'],
  [4096, 'an input or output error'],
  [8192, 'out of memory'],
];
export const CRITICAL_ERROR = 128;

// The words of libredwg's error bits, joined.
export function errorWords(code) {
  const words = ERROR_BITS.filter(([bit]) => (code & bit) !== 0).map(([, text]) => text);
  return words.length > 0 ? words.join(', ') : `error ${code}`;
}

// A refusal text when the node version (process.versions.node) is too old.
export function nodeVersionProblem(version) {
  const major = Number.parseInt(String(version).split('.')[0], 10);
  if (Number.isFinite(major) && major >= NEEDED_NODE_MAJOR) return null;
  return `dwg2dxf needs node ${NEEDED_NODE_MAJOR} or later; this is node ${version}`;
}

const here = dirname(fileURLToPath(import.meta.url));
const moduleFile = join(here, 'node_modules', '@mlightcad', 'libredwg-web', 'wasm', 'libredwg-web.js');

function fail(code, text, detail = []) {
  process.stderr.write(`dwg2dxf: ${text}\n`);
  for (const line of detail.slice(-5)) process.stderr.write(`detail: ${line}\n`);
  process.exitCode = code;
}

async function loadReader(detail) {
  let createModule;
  try {
    ({ default: createModule } = await import(pathToFileURL(moduleFile).href));
  } catch {
    return null;
  }
  // What the reader prints is detail for a failure, never the program's own
  // output.
  const keep = (text) => detail.push(String(text));
  return createModule({ print: keep, printErr: keep });
}

async function writeComplete(output, bytes) {
  // Written beside the output and renamed when complete: a half-written file
  // never carries the output's name.
  const partial = join(dirname(output), `.${basename(output)}.${process.pid}.part`);
  try {
    await writeFile(partial, bytes);
    await rename(partial, output);
    return true;
  } catch (e) {
    await unlink(partial).catch(() => {});
    fail(EXIT.noOutput, `cannot write ${output}: ${e.message}`);
    return false;
  }
}

export async function main(args) {
  const tooOld = nodeVersionProblem(process.versions.node);
  if (tooOld) return fail(EXIT.oldNode, tooOld);
  if (args.length !== 2) return fail(EXIT.usage, 'use: node dwg2dxf.mjs <input.dwg> <output.dxf>');
  const [input, output] = args;
  const detail = [];
  const savedLog = console.log;
  console.log = (...words) => detail.push(words.join(' '));
  try {
    const reader = await loadReader(detail);
    if (!reader)
      return fail(EXIT.noPackage, 'the package @mlightcad/libredwg-web is not installed: run scripts/deps');
    let bytes;
    try {
      bytes = await readFile(input);
    } catch (e) {
      return fail(EXIT.noInput, `cannot read ${input}: ${e.message}`);
    }
    reader.FS.writeFile('/in.dwg', new Uint8Array(bytes));
    let code;
    try {
      code = reader.dwg_write_dxf('/in.dwg', '/out.dxf');
    } catch (e) {
      return fail(EXIT.refused, `cannot read ${input} as DWG: ${e.message}`, detail);
    }
    const written = reader.FS.analyzePath('/out.dxf', false).exists;
    if (code >= CRITICAL_ERROR || !written)
      return fail(EXIT.refused, `cannot read ${input} as DWG: ${errorWords(code)}`, detail);
    if (code !== 0) process.stderr.write(`dwg2dxf: warning: ${errorWords(code)}\n`);
    if (await writeComplete(output, reader.FS.readFile('/out.dxf'))) process.exitCode = EXIT.done;
  } finally {
    console.log = savedLog;
  }
}

if (process.argv[1] && pathToFileURL(process.argv[1]).href === import.meta.url) {
  await main(process.argv.slice(2));
}
