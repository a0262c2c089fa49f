/*
 * Replaces the global operator new and delete so a test can make one allocation throw
 * std::bad_alloc: a FailingAllocation lets the given number of allocations succeed, fails the next
 * one, and then turns failing off, as its destructor also does.
 */
#include "FailingAllocation.h"

#include <cstdlib>
#include <new>

namespace {
// Allocations still to succeed before one fails; -1 never fails.
int allocationsBeforeFailure = -1;
} // namespace

FailingAllocation::FailingAllocation(int succeeding)
{
    allocationsBeforeFailure = succeeding;
}

FailingAllocation::~FailingAllocation()
{
    allocationsBeforeFailure = -1;
}

void* operator new(std::size_t size)
{
    if (allocationsBeforeFailure == 0) {
        allocationsBeforeFailure = -1;
        throw std::bad_alloc();
    }
    if (allocationsBeforeFailure > 0)
        --allocationsBeforeFailure;
    // A size of 0 asks malloc for one byte, so a non-null pointer comes back.
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
