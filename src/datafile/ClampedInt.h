#pragma once

// Decimal value of text like atoi (leading white space, optional sign, digits), clamped to int.
int ClampedAtoi(const char* text);
