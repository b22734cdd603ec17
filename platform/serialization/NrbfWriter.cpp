/*
 * Computes the bucket count that a dictionary of a given size reports. dictionaryHashSize replays
 * the growth from 3 buckets, and primeAtLeast supplies each next size from a table or, beyond it,
 * by trial division.
 */
#include "platform/serialization/NrbfWriter.h"

namespace Platform::Nrbf {

namespace {

// The platform dictionary's table of bucket counts.
constexpr std::int32_t kPrimes[] = {
    3,       7,       11,      17,      23,      29,      37,      47,      59,      71,      89,      107,
    131,     163,     197,     239,     293,     353,     431,     521,     631,     761,     919,     1103,
    1327,    1597,    1931,    2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
    12143,   14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,   62851,   75431,   90523,
    108631,  130363,  156437,  187751,  225307,  270371,  324449,  389357,  467237,  560689,  672827,  807403,
    968897,  1162687, 1395263, 1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};

bool isPrime(std::int64_t n) {
    if (n % 2 == 0) return n == 2;
    for (std::int64_t d = 3; d * d <= n; d += 2) {
        if (n % d == 0) return false;
    }
    return true;
}

std::int64_t primeAtLeast(std::int64_t n) {
    for (const std::int32_t p : kPrimes) {
        if (p >= n) return p;
    }
    // Past the last table entry odd numbers are tried upwards; n | 1 makes an even start odd.
    for (std::int64_t c = n | 1;; c += 2) {
        if (isPrime(c) && (c - 1) % 101 != 0) return c;
    }
}

}  // namespace

std::int32_t dictionaryHashSize(std::size_t size) {
    // Four keys do not fit 3 buckets, so 2 * 3 = 6 leads to 7; eight do not fit 7, so 14 leads to
    // 17.
    std::int64_t buckets = 3;
    while (static_cast<std::int64_t>(size) > buckets) buckets = primeAtLeast(2 * buckets);
    return static_cast<std::int32_t>(std::min<std::int64_t>(buckets, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace Platform::Nrbf
