/*
 * Hands out the installed text engine, or a built-in fixed one when none is installed. Replacing
 * an engine passes its ownership to the caller, so earlier references to it last only as long as
 * the caller keeps it.
 */
#include "platform/graphics/TTextEngine.h"

#include "platform/graphics/TFixedTextEngine.h"

namespace {

std::unique_ptr<TTextEngine>& Installed()
{
    static std::unique_ptr<TTextEngine> engine;
    return engine;
}

} // namespace

const TTextEngine& TextEngine()
{
    static const TFixedTextEngine fixed;
    const std::unique_ptr<TTextEngine>& installed = Installed();
    return installed ? *installed : static_cast<const TTextEngine&>(fixed);
}

std::unique_ptr<TTextEngine> SetTextEngine(std::unique_ptr<TTextEngine> Engine)
{
    std::unique_ptr<TTextEngine> previous = std::move(Installed());
    Installed() = std::move(Engine);
    return previous;
}
