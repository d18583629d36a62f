/*
 * Gives SQLite an allocator that recycles blocks through one free list per power of two. Malloc
 * takes a block from the list of its class or asks the C library, and Free puts it back there;
 * larger blocks go straight back to the C library. The header before each pointer tells SizeOf,
 * Free and Realloc which kind they hold.
 */
#include "fuzz/SqliteMemory.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Blocks of 2^k bytes (k from 4 to 16), each after a header of 16 bytes holding its class; larger
// ones come from malloc with class 0xff.
constexpr int MinClass = 4, MaxClass = 16;
constexpr std::size_t Header = 16;

// Laid over the start of a freed block's header. With 8-byte pointers it ends before byte 8, so
// the class stays in place and Malloc need not write it again on reuse.
struct FreeBlock {
    FreeBlock* next;
};
FreeBlock* freeLists[MaxClass + 1] = {};

// Rounds up: 100 bytes give class 7 (128), 0 to 16 give class 4, and 65537 gives 17, past the
// lists.
int ClassOf(std::size_t size) {
    int k = MinClass;
    while ((std::size_t{1} << k) < size)
        ++k;
    return k;
}

void* Malloc(int bytes) {
    auto size = static_cast<std::size_t>(bytes);
    int k = ClassOf(size);
    unsigned char* block;
    if (k > MaxClass) {
        block = static_cast<unsigned char*>(std::malloc(Header + size));
        if (!block) return nullptr;
        std::memcpy(block, &size, sizeof size);
        block[8] = 0xff;
    } else if (freeLists[k]) {
        block = reinterpret_cast<unsigned char*>(freeLists[k]);
        freeLists[k] = freeLists[k]->next;
    } else {
        block = static_cast<unsigned char*>(std::malloc(Header + (std::size_t{1} << k)));
        if (!block) return nullptr;
        block[8] = static_cast<unsigned char>(k);
    }
    return block + Header;
}

std::size_t SizeOf(void* p) {
    auto block = static_cast<unsigned char*>(p) - Header;
    if (block[8] == 0xff) {
        std::size_t size;
        std::memcpy(&size, block, sizeof size);
        return size;
    }
    return std::size_t{1} << block[8];
}

void Free(void* p) {
    if (!p) return;
    auto block = static_cast<unsigned char*>(p) - Header;
    if (block[8] == 0xff) {
        std::free(block);
        return;
    }
    int k = block[8];
    auto* f = reinterpret_cast<FreeBlock*>(block);
    f->next = freeLists[k];
    freeLists[k] = f;
}

void* Realloc(void* p, int bytes) {
    if (!p) return Malloc(bytes);
    std::size_t old = SizeOf(p);
    // A block with room stays put when the new size fits a list class, as from 128 to 20 bytes;
    // its recorded size does not change.
    if (static_cast<std::size_t>(bytes) <= old && ClassOf(static_cast<std::size_t>(bytes)) <= MaxClass)
        return p;
    void* q = Malloc(bytes);
    // The old block is left intact on failure, so the caller still owns it.
    if (!q) return nullptr;
    std::memcpy(q, p, std::min(old, static_cast<std::size_t>(bytes)));
    Free(p);
    return q;
}

int Size(void* p) {
    return static_cast<int>(SizeOf(p));
}

// Matches what Size later reports: 100 becomes 128, and 70001, past the classes, becomes 70008.
int Roundup(int bytes) {
    int k = ClassOf(static_cast<std::size_t>(bytes));
    return k > MaxClass ? (bytes + 7) & ~7 : 1 << k;
}

int Init(void*) {
    return SQLITE_OK;
}

void Shutdown(void*) {}

} // namespace

void UseFastSqliteMemory() {
    static const sqlite3_mem_methods methods = {Malloc,  Free, Realloc,  Size,
                                                Roundup, Init, Shutdown, nullptr};
    sqlite3_config(SQLITE_CONFIG_MALLOC, &methods);
}
