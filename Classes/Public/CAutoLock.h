#pragma once

#include <pthread.h>

#include <atomic>

#include "Public/MultiSys.h"

class ILock {
public:
    ILock() = default;
    ILock(const ILock&) = delete;
    ILock& operator=(const ILock&) = delete;
    virtual ~ILock() = default;

    /// Makes the lock as new.
    virtual void Clear() = 0;
    virtual void Lock() = 0;
    virtual void UnLock() = 0;
};

namespace tlib {

/// Waits without sleeping: for sections of a few instructions.
class SpinLock final : public ILock {
public:
    void Clear() override { UnLock(); }
    void Lock() override {
        while (m_held.exchange(true)) continue;
    }
    void UnLock() override { m_held = false; }

private:
    std::atomic<bool> m_held{false};
};

class MutexLock final : public ILock {
public:
    MutexLock() { pthread_mutex_init(&m_mutex, nullptr); }
    ~MutexLock() override { pthread_mutex_destroy(&m_mutex); }

    void Clear() override {
        pthread_mutex_destroy(&m_mutex);
        pthread_mutex_init(&m_mutex, nullptr);
    }
    void Lock() override { pthread_mutex_lock(&m_mutex); }
    void UnLock() override { pthread_mutex_unlock(&m_mutex); }

private:
    pthread_mutex_t m_mutex;
};

/// Holds a lock for the length of a scope.
class CAutoLock {
public:
    explicit CAutoLock(ILock* lock) : m_lock(lock) {
        if (TCHECK(m_lock, "MutexLock point null")) m_lock->Lock();
    }
    ~CAutoLock() {
        if (m_lock) m_lock->UnLock();
    }
    CAutoLock(const CAutoLock&) = delete;
    CAutoLock& operator=(const CAutoLock&) = delete;

private:
    ILock* m_lock;
};

}  // namespace tlib
