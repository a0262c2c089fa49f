// Makes a chosen allocation fail: the executable that uses it replaces the
// global operator new (FailingAllocation.cpp) with one that counts.
#pragma once

// Lets `succeeding` more allocations through, then fails the next one with
// std::bad_alloc, for the length of a scope.
class FailingAllocation {
public:
    explicit FailingAllocation(int succeeding);
    ~FailingAllocation();
    FailingAllocation(const FailingAllocation&) = delete;
    FailingAllocation& operator=(const FailingAllocation&) = delete;
};
