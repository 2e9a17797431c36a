// The converter's own checks: the node version it accepts and the words of
// libredwg's error bits.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { CRITICAL_ERROR, errorWords, nodeVersionProblem } from '../dwg2dxf.mjs';

test('node versions below 20 are refused, naming both versions', () => {
  const cases = [
    ['18.20.4', false],
    ['19.9.0', false],
    ['20.0.0', true],
    ['20.20.2', true],
    ['22.1.0', true],
    ['garbage', false],
  ];
  for (const [version, accepted] of cases) {
    const problem = nodeVersionProblem(version);
    assert.equal(problem === null, accepted, version);
    if (!accepted) {
      assert.match(problem, /node 20 or later/);
      assert.ok(problem.includes(version), problem);
    }
  }
});

test('error bits are told in words; 128 and above are critical', () => {
  const cases = [
    [2048, 'the file is not a valid DWG file'],
    [1 | 64, 'a checksum is wrong, a value is out of bounds'],
    [0x40000, 'error 262144'],
  ];
  for (const [code, words] of cases) assert.equal(errorWords(code), words);
  assert.equal(CRITICAL_ERROR, 128);
});
