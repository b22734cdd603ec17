/*
 * Holds one process-wide copy of the web service settings, which configure replaces and the
 * getters read by reference. Before configure runs they read a default-constructed copy.
 */
#include "game/services/time/ServiceEndpoint.h"

#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/foundation/ToText.h"

namespace Brask::Quarvel {

namespace {

MakersServiceSettings& endpoints() {
    static MakersServiceSettings held;
    return held;
}

}  // namespace

void ServiceEndpoint::configure(MakersServiceSettings settings) { endpoints() = std::move(settings); }

const std::string& ServiceEndpoint::token() { return endpoints().token; }

const std::string& ServiceEndpoint::getEndpoint(ServiceMode mode) {
    switch (mode) {
        case ServiceMode::Development: return endpoints().development;
        case ServiceMode::Production: return endpoints().production;
    }
    // Reached only by a value outside the two enumerators, such as one cast from an integer.
    throw LumEngine::NotSupportedException("Unsupported Service Mode: " + LumEngine::toText(mode));
}

}  // namespace Brask::Quarvel
