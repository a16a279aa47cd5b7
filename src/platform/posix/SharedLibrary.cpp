// Libraries through the dynamic loader.
#include "SharedLibrary.h"

#include <dlfcn.h>

// RTLD_NOW resolves all symbols at load time, so unresolved imports fail here.
SharedLibrary::SharedLibrary(const std::string& fileName)
    : handle_(fileName.empty() ? nullptr : ::dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL)) {}

SharedLibrary::~SharedLibrary() {
    if (handle_ != nullptr) ::dlclose(handle_);
}

void* SharedLibrary::Symbol(const char* name) const { return handle_ != nullptr ? ::dlsym(handle_, name) : nullptr; }
