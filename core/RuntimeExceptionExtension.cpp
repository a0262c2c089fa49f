/*
 * Describes a caught exception by its runtime type name, demangled through the C++ ABI, and by the
 * error code a std::system_error carries.
 */
#include "RuntimeExceptionExtension.h"

#include "Guard.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <system_error>
#include <typeinfo>

namespace RuntimeExceptionExtension {

std::string Type(const std::exception& e)
{
    return localGuard(Place::typeNaming(), [&]() -> std::string {
        const char* mangled = typeid(e).name();
        if (mangled == nullptr || *mangled == '\0')
            return {};
        int status = 0;
        // __cxa_demangle allocates with malloc, so std::free releases it; a nonzero status falls
        // back to the mangled name.
        std::unique_ptr<char, void (*)(void*)> demangled(
            abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
        return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
    });
}

long long ErrorNumber(const std::exception& e)
{
    // Any other exception type carries no code and gives 0.
    if (const auto* system = dynamic_cast<const std::system_error*>(&e))
        return system->code().value();
    return 0;
}

} // namespace RuntimeExceptionExtension
