#pragma once

// (a * b) / c with a 64-bit mantissa, the quotient rounded once to double.
// Throws EOverflow when the quotient does not fit a double, EInvalidOp for
// 0 * inf or inf / inf, EZeroDivide for a finite non-zero value over zero.
// Underflow and inexact results raise nothing.
double MulDivExtended(double a, double b, double c);
