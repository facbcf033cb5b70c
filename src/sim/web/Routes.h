/*
 * Declares the functions that fill a WebSite with routes, by subject; SimWebService's constructor
 * calls each of them once, on the same site.
 */
#pragma once

#include "sim/web/WebSite.h"

namespace vorn {

void AddActionRoutes(WebSite& site);
void AddBannerRoutes(WebSite& site);
void AddFeedbackRoutes(WebSite& site);
void AddFileRoutes(WebSite& site);
void AddProgramRoutes(WebSite& site);
void AddRankRoutes(WebSite& site);
void AddShopRoutes(WebSite& site);
void AddTeachingRoutes(WebSite& site);
void AddTestSceneRoutes(WebSite& site);
void AddTextCheckRoutes(WebSite& site);

} // namespace vorn
