#pragma once

// (a * b) / c as the x87 computes it in extended precision: the product and
// the quotient each rounded to a 64-bit mantissa, the product never leaving
// the extended exponent range, the quotient then rounded to double. Computed
// in integers, so every architecture gives the same bits.
// Throws EOverflow when the quotient does not fit a double; EInvalidOp for
// 0 * inf, inf / inf, 0 / 0 and a signalling-NaN operand; EZeroDivide for a
// finite non-zero value over zero. Underflow and inexact results raise
// nothing. A quiet NaN operand gives a NaN, chosen as the x87 chooses.
double MulDivExtended(double a, double b, double c);
